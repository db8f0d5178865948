// The engine's messages in the page's language: the scenario reader's
// refusals, a detector's place off the road, an intervention the engine
// cannot take. The engine hands the page a message as its kind and its
// arguments (engine.ts, Message); the kinds' English texts, from the engine's
// one table of them, are the source texts of translations/page_<lang>.ts,
// context "Engine", and the page's catalogue words them (i18n.ts). An
// argument that is a message of its own is worded first; one that is a text
// (a file's name, a key, a value as the file writes it) stays as it is.

import { Message, PageRun } from "./engine";
import { translate } from "./i18n";

export const EngineContext = "Engine";

const english = new Map<string, string>();

// The kinds' English texts, from the engine at start.
export function loadMessageKinds(run: PageRun): void {
  english.clear();
  for (const { kind, english: text } of run.messageKinds()) english.set(kind, text);
}

// The message in the page's language.
export function messageText(message: Message): string {
  const source = english.get(message.kind);
  if (source === undefined) throw new Error(`the engine's message kind ${message.kind} is not loaded`);
  return translate(EngineContext, source, ...message.args.map((arg) => (typeof arg === "string" ? arg : messageText(arg))));
}

// An error that carries a message of the engine, worded anew wherever it is
// shown (errorText).
export class MessageError extends Error {
  constructor(readonly problem: Message) {
    super(messageText(problem));
  }
}

// What an error says, in the page's language where it carries the engine's
// message.
export function errorText(error: unknown): string {
  if (error instanceof MessageError) return messageText(error.problem);
  return error instanceof Error ? error.message : String(error);
}
