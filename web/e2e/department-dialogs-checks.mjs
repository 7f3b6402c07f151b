// Browser checks of the department dialogs against the service double, in
// English and Bulgarian, signed in as the owner on the departments check
// page (e2e/departments-check/, standing in for the organization page): a
// department created with a new head (each request's body, in order), a
// department head changed through the department teams dialog (one request
// after the other, one head after), and a description edited and cleared
// (sent as empty text). Screenshots land in build/e2e/department-*.png at
// 1280x800 and 1100x680.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { closing, signInOnCheckPage } from "./check-browser.mjs";
import { checkContext, doubleControls, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { settled, untilEqual } from "./waits.mjs";

/**
 * @typedef {import("./groups.mjs").GroupRun} GroupRun
 * @typedef {import("playwright-core").Page} Page
 */

const OWNER = "elena@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

/** @param {string} webDir @param {string} language @param {string} ns @returns {Record<string, string>} */
const texts = (webDir, language, ns) => JSON.parse(readFileSync(join(webDir, "public/locales", language, `${ns}.json`), "utf8"));

// A research department whose Executive team holds its head and one more
// person, who is to become the head.
/** @param {Record<string, any>[]} employees @param {Record<string, any>[]} departments @param {Record<string, any>[]} teams */
function withResearch(employees, departments, teams) {
  /** @param {Record<string, any>} fields */
  const person = (fields) => ({
    platform_user_id: `user-${fields._id}`,
    kind: "human",
    status: { is_active: true },
    access_level: 2,
    department_id: "dept-research",
    team_id: "team-research-exec",
    role_id: "role-manager",
    custom_permissions: {},
    effective_permissions: {},
    ...fields,
  });
  return {
    employees: [
      ...employees,
      person({ _id: "emp-mila", name: "Mila Koleva", email: "mila@larkspur.example", is_department_head: true, reports_to: "emp-owner" }),
      person({ _id: "emp-petar", name: "Petar Angelov", email: "petar@larkspur.example", reports_to: "emp-mila" }),
    ],
    departments: [...departments, { _id: "dept-research", name: "Research", head_id: "emp-mila", color_code: "#6F8FB0", created_at: "2025-03-01T08:00:00.000Z" }],
    teams: [
      ...teams,
      { _id: "team-research-exec", name: "Research leadership", department_id: "dept-research", is_executive_team: true, manager_id: "emp-mila", created_at: "2025-03-01T08:00:00.000Z" },
      { _id: "team-lab", name: "Lab", department_id: "dept-research", manager_id: null, created_at: "2025-04-01T08:00:00.000Z" },
    ],
  };
}

/** @param {GroupRun} run */
export async function runDepartmentDialogsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "departments-check", page: "e2e/departments-check/index.html" });
  const { reset, collection, replace, clearRequests } = doubleControls(double.url);
  // The changes sent, and the read of one department's teams among them.
  const changes = async () => (await requestsTo(double.url)).filter((r) => r.method !== "GET" || (r.path === "/teams" && r.query?.department_id));
  const shotDir = resolve(webDir, "../build/e2e");

  /** @param {"en" | "bg"} language @param {{ width: number; height: number }} viewport @param {(page: Page) => Promise<void>} body */
  const signedIn = (language, viewport, body) =>
    closing(checkContext(browser, { language, viewport, timeout: 15000 }), async ({ page, errors }) => {
      await signInOnCheckPage(page, pageUrl, "__departmentsCheck", OWNER);
      await page.getByRole("button", { name: "New department" }).waitFor();
      await clearRequests();
      await body(page);
      expectEqual(errors, [], "page errors");
    }).finally(reset);
  /** @param {Page} page @param {string} name */
  const shot = async (page, name) => {
    await settled(page);
    await page.screenshot({ path: join(shotDir, `${name}.png`), animations: "disabled" });
  };
  /** @param {Page} page @param {string} text */
  const toast = (page, text) => page.getByRole("alert").filter({ hasText: text }).first().waitFor();
  // A change sent one request after the other waits on each answer, and
  // on a loaded machine each round trip can take seconds: its success shows
  // once the last has been answered, so the requests are waited for first.
  const sentAll = (/** @type {number} */ count) => untilEqual(async () => (await changes()).length, count, "the change's requests", 30000);

  try {
    for (const language of /** @type {const} */ (["en", "bg"])) {
      const dept = texts(webDir, language, "department");
      const team = texts(webDir, language, "team");
      const viewport = language === "en" ? WIDE : NARROW;
      const size = `${viewport.width}x${viewport.height}`;

      await check(`department-dialogs (${language}): a department is created with a new head, one request after the other`, async () => {
        await signedIn(language, viewport, async (page) => {
          await page.getByRole("button", { name: "New department" }).click();
          const dialog = page.getByRole("dialog", { name: dept.dialogCreateDepartmentTitle });
          await dialog.waitFor();
          await dialog.getByRole("textbox", { name: dept.departmentNameLabel, exact: true }).fill("Research");
          await dialog.getByRole("textbox", { name: dept.descriptionLabel, exact: true }).fill("Labs and trials");
          await dialog.getByRole("radio", { name: "Dusty" }).click();
          await dialog.getByRole("radio", { name: dept.actionCreateNew }).click();
          await dialog.getByRole("textbox", { name: dept.firstNameLabel, exact: true }).fill("Mila");
          await dialog.getByRole("textbox", { name: dept.lastNameLabel, exact: true }).fill("Koleva");
          await dialog.getByRole("textbox", { name: dept.emailLabel, exact: true }).fill("mila@larkspur.example");
          // The role's list closes when the dialog scrolls, so the field is
          // brought into view and the dialog left to rest before it opens.
          const role = dialog.getByRole("button", { name: dept.roleLabel, exact: true });
          await role.scrollIntoViewIfNeeded();
          await settled(page);
          await role.click();
          await page.getByRole("option", { name: /^Manager/ }).click();
          expectEqual(await dialog.getByRole("spinbutton", { name: dept.compensationLabel, exact: true }).inputValue(), "3466.67", "the role's pay");
          // Below the role's minimum the create button holds back.
          await dialog.getByRole("spinbutton", { name: dept.compensationLabel, exact: true }).fill("3000");
          await dialog.getByText(dept.cannotBeBelowRoleMin).waitFor();
          expectEqual(await page.getByRole("button", { name: dept.createDepartmentBtn }).isDisabled(), true, "create held back below the minimum");
          await shot(page, `department-create-below-minimum-${language}-${size}`);
          await dialog.getByRole("spinbutton", { name: dept.compensationLabel, exact: true }).fill("3466.67");
          await shot(page, `department-create-new-head-${language}-${size}`);
          await page.getByRole("button", { name: dept.createDepartmentBtn }).click();
          await sentAll(6);
          await toast(page, dept.departmentCreatedSuccessfullyToast);
          await dialog.waitFor({ state: "detached" });

          const created = (await collection("departments")).find((d) => d.name === "Research");
          const executive = (await collection("teams")).find((t) => t.department_id === created?._id && t.is_executive_team);
          const head = (await collection("employees")).find((e) => e.email === "mila@larkspur.example");
          const sent = (await changes()).map((r) => ({ call: `${r.method} ${r.path}`, body: r.body ?? null }));
          expectEqual(
            sent.map((s) => s.call),
            ["POST /departments", "GET /teams", `POST /teams/${executive?._id}/members`, `PATCH /teams/${executive?._id}`, `PATCH /departments/${created?._id}`, `PATCH /employees/${head?._id}`],
            "requests in order",
          );
          expectEqual(sent[0]?.body, { name: "Research", description: "Labs and trials", color_code: "#6F8FB0" }, "department body");
          expectEqual(
            sent[2]?.body,
            {
              name: "Mila Koleva",
              email: "mila@larkspur.example",
              role_id: "role-manager",
              base_salary: 3466.67,
              salary_type: "fixed",
              salary_currency: "EUR",
              seniority_level: "mid",
              contract_type: "fullTime",
              start_date: sent[2]?.body?.start_date,
            },
            "new head body",
          );
          expectEqual(/^\d{4}-\d{2}-\d{2}$/.test(String(sent[2]?.body?.start_date)), true, "start day");
          expectEqual([sent[3]?.body, sent[4]?.body, sent[5]?.body], [{ manager_id: head?._id }, { head_id: head?._id }, { is_department_head: true }], "head set step by step");
          expectEqual([created?.head_id, executive?.manager_id, head?.is_department_head], [head?._id, head?._id, true], "one head after");
        });
      });

      await check(`department-dialogs (${language}): the department head is changed one request after the other`, async () => {
        const lists = withResearch(await collection("employees"), await collection("departments"), await collection("teams"));
        for (const [name, rows] of Object.entries(lists)) await replace(name, rows);
        await signedIn(language, viewport, async (page) => {
          await page.getByRole("button", { name: "Teams of Research" }).click();
          const dialog = page.getByRole("dialog", { name: dept.manageDeptTeamsTitle.replace("{{name}}", "Research") });
          await dialog.waitFor();
          await dialog.getByRole("row").filter({ hasText: "Lab" }).waitFor();
          await shot(page, `department-teams-${language}-${size}`);
          await dialog.getByRole("button", { name: dept.actionChangeDeptHead }).click();
          const manager = page.getByRole("dialog", { name: team.changeDeptHeadTitle });
          await manager.waitFor();
          await manager.getByRole("button", { name: new RegExp(`^${team.deptHeadLabel.replace(".", "\\.")}`) }).click();
          await page.getByRole("option", { name: /Petar Angelov/ }).click();
          await shot(page, `department-change-head-${language}-${size}`);
          await clearRequests();
          await manager.getByRole("button", { name: team.saveBtn }).click();
          await sentAll(4);
          await toast(page, team.departmentHeadUpdated);
          await manager.waitFor({ state: "detached" });
          const sent = (await changes()).map((r) => `${r.method} ${r.path} ${JSON.stringify(r.body ?? null)}`);
          expectEqual(
            sent.slice(0, 3),
            [
              `PATCH /teams/team-research-exec {"manager_id":"emp-petar"}`,
              `PATCH /departments/dept-research {"head_id":"emp-petar"}`,
              `PATCH /employees/emp-petar {"is_department_head":true,"reports_to":null}`,
            ],
            "team, department, new head in order",
          );
          expectEqual(sent.slice(3), [`PATCH /employees/emp-mila {"is_department_head":false}`], "the former head unflagged last");
          const heads = (await collection("employees")).filter((e) => e.department_id === "dept-research" && e.is_department_head).map((e) => e._id);
          expectEqual(heads, ["emp-petar"], "one head after");
          expectEqual((await collection("departments")).find((d) => d._id === "dept-research")?.head_id, "emp-petar", "the department's head");
          // A plain team's deletion goes through the delete team dialog,
          // which resettles its reporters first; the Executive team offers none.
          const common = texts(webDir, language, "common");
          const menuOf = async (/** @type {string} */ name) => {
            await dialog.getByTestId("department-team-row").filter({ hasText: name }).getByRole("button", { name: common.rowActions }).click();
            const items = (await page.getByRole("menuitem").allTextContents()).map((x) => x.trim());
            await page.keyboard.press("Escape");
            return items;
          };
          expectEqual(await menuOf("Research leadership"), [dept.actionManageExecutives, dept.actionTransferExecutive, dept.actionEditDetails], "the Executive team's menu");
          expectEqual((await menuOf("Lab")).slice(-2), [dept.actionChooseManager, dept.actionDeleteTeam], "a plain team's menu ends with its manager and deletion");
          await dialog.getByTestId("department-team-row").filter({ hasText: "Lab" }).getByRole("button", { name: common.rowActions }).click();
          await page.getByRole("menuitem", { name: dept.actionDeleteTeam }).click();
          await page.getByRole("dialog", { name: team.dialogDeleteTeamTitle }).waitFor();
        });
      });

      await check(`department-dialogs (${language}): a department's teams show this week's activity`, async () => {
        await signedIn(language, viewport, async (page) => {
          await page.getByRole("button", { name: "Teams of Studio" }).click();
          const dialog = page.getByRole("dialog", { name: dept.manageDeptTeamsTitle.replace("{{name}}", "Studio") });
          const row = dialog.getByTestId("department-team-row").filter({ hasText: "Product" });
          await row.waitFor();
          expectEqual(await row.getByRole("cell").nth(1).textContent(), "Georgi Ivanov", "the team's manager");
          const bar = row.getByTestId("team-week-bar");
          // The week's figures arrive after the table; the share or "--" stands once they have.
          await bar.getByText(/%$|^--$/).waitFor();
          if (((await bar.textContent()) ?? "").endsWith("%")) {
            await bar.locator("div").first().hover();
            await page.getByRole("tooltip").getByText(dept.thisWeekLabel, { exact: false }).waitFor();
          }
          await shot(page, `department-teams-week-${language}-${size}`);
        });
      });

      await check(`department-dialogs (${language}): a description is edited, then cleared and sent as empty text`, async () => {
        await signedIn(language, viewport, async (page) => {
          const edit = async (/** @type {string} */ text, /** @type {string} */ shotName) => {
            await page.getByRole("button", { name: "Edit Studio" }).click();
            const dialog = page.getByRole("dialog", { name: dept.dialogEditDepartmentTitle });
            await dialog.waitFor();
            await dialog.getByRole("textbox", { name: dept.descriptionLabel, exact: true }).fill(text);
            if (shotName) await shot(page, shotName);
            await dialog.getByRole("button", { name: dept.saveChangesBtn }).click();
            await toast(page, dept.departmentUpdatedSuccessfullyToast);
            await dialog.waitFor({ state: "detached" });
          };
          await edit("Design and build", `department-edit-${language}-${size}`);
          await untilEqual(async () => (await collection("departments")).find((d) => d._id === "dept-studio")?.description, "Design and build", "description saved");
          await edit("", "");
          const patches = (await changes()).filter((r) => r.method === "PATCH").map((r) => r.body);
          expectEqual(patches, [{ name: "Studio", description: "Design and build", color_code: "#5AA29A" }, { name: "Studio", description: "", color_code: "#5AA29A" }], "edit bodies");
          expectEqual((await collection("departments")).find((d) => d._id === "dept-studio")?.description, "", "description cleared");
        });
      });
    }
  } finally {
    await close();
  }
}
