// Browser checks of the team dialogs against the service double, in English
// (1280x800) and Bulgarian (1100x680), signed in as the owner: a team is
// created with a new manager while the double fails the person's creation
// once, and the retry makes the person into the one team already created;
// a team is deleted after the two people of another team who report to its
// member are given a new supervisor, their lines first, the team last. The
// check page (e2e/team-dialogs-check/) is in the run's check build;
// screenshots land in build/e2e/team-dialogs-*.png.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { closing, signInOnCheckPage } from "./check-browser.mjs";
import { apiAs, checkContext, doubleControls, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { untilEqual } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const OWNER = "elena@larkspur.example";
const VIEWPORTS = { en: { width: 1280, height: 800 }, bg: { width: 1100, height: 680 } };

/** @param {string} webDir @param {string} language @param {string} ns @returns {Record<string, string>} */
const texts = (webDir, language, ns) => JSON.parse(readFileSync(join(webDir, "public/locales", language, `${ns}.json`), "utf8"));
/** @param {string} text */
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
/** Opens a picker once it stands still in view. @param {import("playwright-core").Locator} trigger */
async function opened(trigger) {
  await trigger.scrollIntoViewIfNeeded();
  await trigger.click();
  await trigger.page().getByRole("listbox").or(trigger.page().getByRole("option").first()).first().waitFor();
}
/** A field's label, with the star a required one carries. @param {string} text */
const field = (text) => new RegExp(`^${escaped(text)}\\s*\\*?$`);

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runTeamDialogsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "team-dialogs-check", page: "e2e/team-dialogs-check/index.html" });
  const { reset, collection, replace, clearRequests } = doubleControls(double.url);
  const shotDir = resolve(webDir, "../build/e2e");

  /** The requests the double received about teams and employees, as `METHOD path`, with their bodies. */
  const structureRequests = async () =>
    (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /\/(teams|employees)(\/|$)/.test(r.path)).map((r) => ({ line: `${r.method} ${r.path.replace(/^\/api\/v1/, "")}`, body: r.body ?? null }));

  /** @param {"en" | "bg"} language @param {(page: Page) => Promise<void>} body */
  const signedIn = (language, body) =>
    closing(checkContext(browser, { language, viewport: VIEWPORTS[language], timeout: 10000 }), async ({ page, errors }) => {
      await signInOnCheckPage(page, pageUrl, "__teamDialogsCheck", OWNER);
      await body(page);
      expectEqual(errors, [], "page errors");
    }).finally(reset);

  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      const team = texts(webDir, language, "team");

      await check(`team-dialogs (${language}): a team with a new manager, its second step failed once and retried`, async () => {
        await signedIn(language, async (page) => {
          await page.getByRole("button", { name: "Create team in dept-studio" }).click();
          const dialog = page.getByRole("dialog", { name: team.dialogCreateTeamTitle });
          await dialog.getByRole("tab", { name: team.createNewTab }).click();
          // The click can return before the new form is drawn: what is typed
          // by then lands in the form that is about to go.
          await dialog.getByRole("tab", { name: team.createNewTab, selected: true }).waitFor();
          await dialog.getByLabel(field(team.firstNameLabel)).waitFor();
          await dialog.getByLabel(field(team.teamNameLabel)).fill("Web");
          await dialog.getByLabel(field(team.firstNameLabel)).fill(" Maria ");
          await dialog.getByLabel(field(team.lastNameLabel)).fill("Stoeva");
          await dialog.getByLabel(field(team.emailLabel)).fill("maria@larkspur.example");
          // On the small screen the form scrolls: a list opened while it still
          // scrolls closes again, so each field is brought into view first.
          await opened(dialog.getByRole("button", { name: team.roleLabel, exact: true }));
          await page.getByRole("option", { name: /Team Member|Член на екипа/ }).first().click();
          await opened(dialog.getByRole("button", { name: new RegExp(`^${escaped(team.reportsToLabel)}`) }));
          await page.getByRole("option", { name: /Georgi Ivanov/ }).click();
          await page.screenshot({ path: join(shotDir, `team-dialogs-create-${language}.png`) });

          await replace("request-faults", [{ method: "POST", path: "/teams/:id/members" }]);
          await dialog.getByRole("button", { name: team.createTeamBtn }).click();
          await page.getByRole("alert").filter({ hasText: team.failedToCreateTeamToast }).first().waitFor();
          expectEqual(await dialog.getByRole("tab").count(), 0, "no switching to another way of creating once part of it is done");
          await page.screenshot({ path: join(shotDir, `team-dialogs-create-failed-${language}.png`) });
          expectEqual(await dialog.getByLabel(field(team.lastNameLabel)).inputValue(), "Stoeva", "the form keeps what was typed");

          await dialog.getByRole("button", { name: team.createTeamBtn }).click();
          await page.getByRole("alert").filter({ hasText: team.teamCreatedWithNewManagerToast }).first().waitFor();
          await dialog.waitFor({ state: "detached" });

          const made = (await collection("teams")).filter((t) => t.name === "Web");
          expectEqual(made.length, 1, "teams named Web");
          const teamId = made[0]?._id;
          const person = (await collection("employees")).find((e) => e.email === "maria@larkspur.example");
          expectEqual([made[0]?.manager_id, person?.team_id, person?.reports_to], [person?._id, teamId, "emp-manager"], "the new manager leads the team");
          const personBody = {
            name: "Maria Stoeva",
            email: "maria@larkspur.example",
            role_id: "role-member",
            base_salary: 0,
            salary_type: "fixed",
            seniority_level: "lead",
            contract_type: "fullTime",
            start_date: new Date().toISOString().slice(0, 10),
            reports_to: "emp-manager",
          };
          expectEqual(
            await structureRequests(),
            [
              { line: "POST /teams", body: { name: "Web", description: "", department_id: "dept-studio" } },
              { line: `POST /teams/${teamId}/members`, body: personBody },
              { line: `POST /teams/${teamId}/members`, body: personBody },
              { line: `PATCH /teams/${teamId}`, body: { manager_id: person?._id } },
            ],
            "requests and bodies",
          );
        });
      });

      await check(`team-dialogs (${language}): a team deleted after its two outside reporters are resettled`, async () => {
        const api = await apiAs(double.url, OWNER);
        const design = await api("POST", "/teams", { name: "Design", description: "", department_id: "dept-studio", manager_id: "emp-member" });
        await api("PATCH", "/employees/emp-secure", { reports_to: "emp-member" });
        const boris = await api("POST", "/teams/team-product/members", { name: "Boris Test", email: "boris.test@larkspur.example", role_id: "role-member", base_salary: 0, reports_to: "emp-member" });
        await clearRequests();
        await signedIn(language, async (page) => {
          await page.getByRole("button", { name: "Delete Design" }).click();
          const dialog = page.getByRole("dialog", { name: team.dialogDeleteTeamTitle });
          await dialog.getByText("2/2").waitFor();
          await opened(dialog.getByRole("button", { name: team.selectOption, exact: true }));
          await page.getByRole("option", { name: /Elena Marinova/ }).click();
          await page.screenshot({ path: join(shotDir, `team-dialogs-delete-${language}.png`) });
          await dialog.getByRole("button", { name: team.deleteTeamBtn }).click();
          await page.getByRole("alert").filter({ hasText: team.teamDeletedToast.replace("{{name}}", "Design") }).first().waitFor();
          expectEqual(
            await structureRequests(),
            [
              { line: "PATCH /employees/emp-secure", body: { reports_to: "emp-owner" } },
              { line: `PATCH /employees/${boris._id}`, body: { reports_to: "emp-owner" } },
              { line: `DELETE /teams/${design._id}`, body: null },
            ],
            "the lines first, then the team",
          );
          await untilEqual(async () => (await collection("teams")).some((t) => t._id === design._id), false, "the team is gone");
        });
      });
    }
  } finally {
    await close();
  }
}
