// What the checks do in a dashboard page's own header.

/**
 * Clicks the page header's action `name`, or its entry in the dots menu
 * (the button named `more`) where the header has folded it in there for
 * want of room. @param {import("playwright-core").Page} page
 * @param {string | RegExp} name @param {string | RegExp} [more]
 */
export async function headerAction(page, name, more = /More actions|Още действия/) {
  const header = page.locator("header").filter({ has: page.getByRole("heading", { level: 1 }) });
  const button = header.getByRole("button", { name, exact: typeof name === "string" });
  if (await button.isVisible()) return button.click();
  await header.getByRole("button", { name: more }).click();
  await page.getByRole("menuitem", { name }).click();
}
