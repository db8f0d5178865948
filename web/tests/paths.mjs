// Where the tests find the built page.
export const PageDir = process.env.JUNCTION_WEB_PAGE ?? new URL("../../build-web/page", import.meta.url).pathname;
