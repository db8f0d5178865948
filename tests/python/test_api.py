"""What a notebook's completion and help() show: every public call has a
docstring, and the type stubs name exactly the module's calls."""

import ast
import pathlib

import junction

STUBS = pathlib.Path(junction.__file__).with_name("__init__.pyi")


def public(names):
    return {name for name in names if not name.startswith("_")}


def stub_names():
    tree = ast.parse(STUBS.read_text())
    functions = {node.name for node in tree.body if isinstance(node, ast.FunctionDef)}
    functions |= {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    classes = {node.name: {item.name for item in node.body if isinstance(item, (ast.FunctionDef, ast.AnnAssign))
                           and hasattr(item, "name")} | {item.target.id for item in node.body
                                                          if isinstance(item, ast.AnnAssign)}
               for node in tree.body if isinstance(node, ast.ClassDef)}
    return functions, classes


def test_every_public_call_has_a_docstring():
    for name in junction.__all__:
        assert getattr(junction, name).__doc__, name
    for name in public(dir(junction.Run)):
        assert getattr(junction.Run, name).__doc__, f"Run.{name}"
    assert "min_speed" in junction.Run.__init__.__doc__


def test_the_stubs_name_the_modules_calls():
    functions, classes = stub_names()
    assert functions | public(classes) == set(junction.__all__)
    assert public(classes["Run"]) == public(dir(junction.Run))
    assert public(classes["SettingError"]) == {"message", "tick"}


def signature_defaults(function):
    """The keyword-only arguments of a stub's or a module's function and their defaults, as texts."""
    return {argument.arg: ast.literal_eval(default) if isinstance(default, ast.Constant) else None
            for argument, default in zip(function.args.kwonlyargs, function.args.kw_defaults)}


def test_the_settings_keywords_and_defaults_are_the_tables():
    # The settings' table of the run layer, as the module has it: every call
    # that takes the settings takes its keywords, with its default texts, in
    # its order; a keyword or a default changed there and not here (or the
    # reverse) fails.
    table = [(keyword, default) for keyword, _, default in junction._junction._settings()]
    assert [keyword for keyword, _ in table] == ["min_speed", "max_speed", "turn", "min_interval", "min_group"]
    stubs = ast.parse(STUBS.read_text())
    package = ast.parse(pathlib.Path(junction.__file__).read_text())
    run = next(node for node in stubs.body if isinstance(node, ast.ClassDef) and node.name == "Run")
    calls = {
        "Run() in the stubs": next(item for item in run.body if getattr(item, "name", "") == "__init__"),
        "sweep() in the stubs": next(node for node in stubs.body if getattr(node, "name", "") == "sweep"),
        "sweep() in the package": next(node for node in package.body if getattr(node, "name", "") == "sweep"),
    }
    for call, function in calls.items():
        defaults = signature_defaults(function)
        settings = [(name, text) for name, text in defaults.items() if name in dict(table)]
        assert settings == table, call
    from_scenario = next(item for item in run.body if getattr(item, "name", "") == "from_scenario")
    assert [name for name in signature_defaults(from_scenario) if name in dict(table)] == [k for k, _ in table]
    # The module's own: its signature line, its texts and its keywords.
    signature = ", ".join(f'{keyword}="{default}"' for keyword, default in table)
    assert signature in " ".join(junction.Run.__doc__.split()), junction.Run.__doc__
    run = junction.Run()
    assert list(run.texts.items()) == table
    assert junction.Run(**{keyword: "7" for keyword, _ in table}).texts == {keyword: "7" for keyword, _ in table}
    # Each setting also answers to its junction-sim name.
    for keyword, option, _ in junction._junction._settings():
        assert run.texts[option] == run.texts[keyword]
        run.set(option, "9")
        run.set(keyword, "8")
        assert run.texts[keyword] == "8"
