// Browser checks of the member change dialogs, opened from the team page's
// member rows against the service double, as the studio's manager: a role
// changed at once when he holds the right, a role change asked for when he
// does not (one approval request, no change), and a reporting line set to
// "No one" for a leader (null in the body). Screenshots of both dialogs in
// English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/member-dialogs-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, lastBody, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";

const MANAGER = "georgi@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
// The rights that make the manager's role and reporting changes direct.
const RIGHTS = {
  "employees.role.own_team": "edit",
  "employees.role.own_dept": "edit",
  "employees.reporting.own_team": "edit",
  "employees.reporting.own_dept": "edit",
};

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runMemberDialogsChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "member-dialogs-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, clearRequests, collection, replace } = doubleControls(double.url);
  /** @param {boolean} withRights */
  const prepare = async (withRights) => {
    await reset();
    /** @type {Record<string, any>[]} */
    const employees = await collection("employees");
    for (const e of employees) {
      if (e._id === "emp-manager" && withRights) {
        e.custom_permissions = { ...e.custom_permissions, ...RIGHTS };
        e.effective_permissions = { ...e.effective_permissions, ...RIGHTS };
      }
      // A leader of the studio, who may report to no one.
      if (e._id === "emp-secure") Object.assign(e, { is_executive: true, reports_to: "emp-manager" });
    }
    await replace("employees", employees);
  };
  /** @param {{ language?: string; viewport?: { width: number; height: number } }} [how] */
  const openTeam = (how = {}) => openSignedIn(browser, { pageUrl, email: MANAGER, path: "/team", language: how.language ?? "en", viewport: how.viewport ?? WIDE, timeout: 15000 });
  /** @param {import("playwright-core").Page} page @param {string} person @param {string} entry @param {boolean} en */
  const rowAction = async (page, person, entry, en = true) => {
    await page.getByRole("tab", { name: en ? /^Members/ : /^Членове/ }).click();
    await page.getByRole("row").filter({ hasText: person }).getByRole("button", { name: en ? "Actions" : "Действия" }).click();
    await page.getByRole("menuitem", { name: entry }).click();
    await page.getByRole("dialog").waitFor();
  };
  /** @param {import("playwright-core").Page} page @param {string} text */
  const toast = (page, text) => page.getByRole("alert").filter({ hasText: text }).first().waitFor();

  try {
    await check("member-dialogs: the manager changes a role at once", async () => {
      await prepare(true);
      await closing(openTeam(), async ({ page, errors }) => {
        await rowAction(page, "Ana Petrova", "Change Role");
        await page.getByRole("dialog").getByRole("button", { name: "New Role" }).click();
        await page.getByRole("option", { name: /^Manager/ }).click();
        await page.getByRole("button", { name: "Update Role" }).click();
        await toast(page, "Role updated successfully");
        await page.getByRole("dialog").waitFor({ state: "detached" });
        expectEqual(await lastBody(double.url, "PATCH", "/teams/team-product/members/emp-member/role"), { role_id: "role-manager", adjust_salary: true }, "role change body");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("member-dialogs: without the right the role change is asked for, not made", async () => {
      await prepare(false);
      await closing(openTeam(), async ({ page, errors }) => {
        await rowAction(page, "Ana Petrova", "Request Role Change");
        await clearRequests();
        await page.getByRole("dialog").getByRole("button", { name: "Request Role Change" }).click();
        await page.getByRole("dialog").waitFor({ state: "detached" });
        const sent = (await requestsTo(double.url)).filter((r) => r.method !== "GET");
        expectEqual(sent.map((r) => `${r.method} ${r.path}`), ["POST /approval-requests"], "requests sent");
        expectEqual([sent[0]?.body?.target_endpoint, sent[0]?.body?.payload], ["PATCH /teams/team-product/members/emp-member/role", { role_id: "role-member", adjust_salary: true }], "approval request");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("member-dialogs: a leader's reporting line is set to no one", async () => {
      await prepare(true);
      await closing(openTeam(), async ({ page, errors }) => {
        await rowAction(page, "Nikola Dimitrov", "Change Reporting");
        await page.getByRole("dialog").getByText("Currently reports to: Georgi Ivanov").waitFor();
        await page.getByRole("dialog").getByRole("button", { name: "Reports To" }).click();
        await page.getByRole("option", { name: "No one (top-level)" }).click();
        await page.getByRole("button", { name: "Update Reporting" }).click();
        await toast(page, "Reporting line updated");
        expectEqual(await lastBody(double.url, "PATCH", "/employees/emp-secure"), { reports_to: null }, "reporting body");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of ["en", "bg"]) {
      await check(`member-dialogs: the role and reporting dialogs in ${language}`, async () => {
        await prepare(true);
        const en = language === "en";
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(openTeam({ language, viewport }), async ({ page, errors }) => {
            await rowAction(page, "Ana Petrova", en ? "Change Role" : "Смени ролята", en);
            await page.screenshot({ path: join(shotDir, `member-dialogs-role-${language}-${size}.png`) });
            await page.keyboard.press("Escape");
            await page.getByRole("dialog").waitFor({ state: "detached" });
            await rowAction(page, "Nikola Dimitrov", en ? "Change Reporting" : "Промяна на подчинеността", en);
            await page.getByRole("dialog").getByText(en ? /^As an executive/ : /^Като член на ръководството/).waitFor();
            await page.screenshot({ path: join(shotDir, `member-dialogs-reporting-${language}-${size}.png`) });
            expectEqual(errors, [], "page errors");
          });
        }
      });
    }
  } finally {
    await close();
  }
}
