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
  const menu = header.getByRole("button", { name: more });
  const item = page.getByRole("menuitem", { name });
  // The header folds its actions once it has measured them, and measures
  // again as its faces and its width settle, which a loaded machine does
  // late: an action looked for in the menu may since have come out of it.
  const end = Date.now() + 15000;
  for (;;) {
    await button.or(menu).first().waitFor();
    if (await button.isVisible()) return button.click();
    await menu.click();
    const shown = await item.or(button).first().waitFor({ timeout: 3000 }).then(() => true, () => false);
    if (shown && (await item.isVisible())) return item.click();
    await page.keyboard.press("Escape");
    if (Date.now() > end) throw new Error(`the header's action ${String(name)} is neither in the header nor in its menu`);
  }
}
