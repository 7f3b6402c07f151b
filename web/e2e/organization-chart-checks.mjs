// Browser checks of the organization chart against the service double's
// organization company (withOrganization), in Debian's Chromium: the chart
// draws the demo company, a person is found and focused, a card button
// opens its dialog and the change is sent, the pending-transfer chip opens
// that transfer, a department is deleted through the approval gate (at once
// by the owner, as a request by a manager), a department is created from
// the toolbar in both bands, and a team member gets no change button on
// another team's cards. Screenshots in English and Bulgarian at 1280x800
// and 1100x680 land in build/e2e/organization-chart-view-*.png.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { serveCheckPage } from "./check-page.mjs";
import { doubleControls, openSignedIn, requestsTo } from "./dashboard-session.mjs";
import { withOrganization } from "./service-double/demo-variants.mjs";
import { startServiceDouble } from "./service-double/server.mjs";
import { untilEqual } from "./waits.mjs";

/** @typedef {import("playwright-core").Page} Page */

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
/** @type {Record<string, string>} */
const OWN_CARD = { [OWNER]: "Elena Marinova", [MANAGER]: "Georgi Ivanov", [MEMBER]: "Ana Petrova" };
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };
const CHART = "/organization?tab=orgchart";
// What a manager may do to departments anywhere; his level still sends
// deleting and creating one for approval.
const DEPARTMENT_RIGHTS = Object.fromEntries(["own_team", "own_dept", "other_team", "other_dept"].map((scope) => [`dept_teams.management.${scope}`, "edit"]));
const CHANGES = ["emp-edit-details", "emp-change-role", "emp-change-comp", "emp-change-seniority", "emp-change-reporting", "emp-permissions", "emp-transfer", "emp-remove"];

/** @param {string} webDir @param {string} language @param {string} ns @returns {Record<string, any>} */
const texts = (webDir, language, ns) => JSON.parse(readFileSync(join(webDir, "public/locales", language, `${ns}.json`), "utf8"));

/** @param {Page} page @param {string} id */
const card = (page, id) => page.locator(`[data-testid='org-employee-card'][data-emp-id='${id}']`);
/** @param {Page} page @param {string} id */
const departmentBox = (page, id) => page.locator(`[data-testid='org-department-box'][data-dept-id='${id}']`);
/** @param {Page} page @param {string} id */
const teamBox = (page, id) => page.locator(`[data-testid='org-team-box'][data-team-id='${id}']`);
/** @param {Page} page @param {string} id */
const cardOpacity = (page, id) => card(page, id).evaluate((el) => getComputedStyle(/** @type {Element} */ (el.closest(".react-flow__node"))).opacity);

// Where a person's card sits against the middle of the chart, in whole
// pixels: { x: 0, y: 0 } once the view has come to rest on it.
/** @param {Page} page @param {string} name */
const offCentre = (page, name) =>
  page.locator("[data-testid='org-employee-card']", { hasText: name }).evaluate((el) => {
    const at = /** @type {Element} */ (el.closest(".react-flow__node")).getBoundingClientRect();
    const chart = /** @type {Element} */ (el.closest(".react-flow")).getBoundingClientRect();
    return { x: Math.round(at.x + at.width / 2 - (chart.x + chart.width / 2)), y: Math.round(at.y + at.height / 2 - (chart.y + chart.height / 2)) };
  });

// A card far from the screen draws no buttons or chips until the view comes
// near it; the chart's own search brings a person's card to the middle. The
// view glides there, and a click on the card while it still moves is aimed
// where the card was: the browser's scrolling the button into view then
// scrolls the page and even the chart's own clipped box, and the press and
// the release land on different parts of the card. A user clicks once the
// card has arrived, and so does a check.
/** @param {Page} page @param {string} name @param {string} searchLabel */
const focusCard = async (page, name, searchLabel) => {
  await page.getByRole("combobox", { name: searchLabel }).fill(name);
  await page.getByRole("listbox").getByRole("button", { name: new RegExp(name) }).click();
  await untilEqual(() => offCentre(page, name), { x: 0, y: 0 }, `${name}'s card in the middle of the chart`);
};

// The toolbar's Fit glides the view over the whole company, where every
// box draws its buttons. The glide lasts 300 ms; a view that has not moved
// for longer than that has arrived.
/** @param {Page} page @param {string} fitLabel */
const showWholeChart = async (page, fitLabel) => {
  await page.getByRole("button", { name: fitLabel, exact: true }).click();
  const still = () =>
    page.locator(".react-flow__viewport").evaluate(async (el) => {
      const before = /** @type {HTMLElement} */ (el).style.transform;
      await new Promise((done) => setTimeout(done, 400));
      return /** @type {HTMLElement} */ (el).style.transform === before;
    });
  await untilEqual(still, true, "the whole chart in view");
};

// The opening view fits the whole company once its boxes are measured, and on
// a busy machine that can come well after the boxes are drawn: a click before
// it is aimed where the button was, outside the chart. A user clicks what is
// in view, and so does a check.
/** @param {import("playwright-core").Locator} button */
const clickInChart = async (button) => {
  const inChart = () =>
    button.evaluate((el) => {
      const at = el.getBoundingClientRect();
      const chart = /** @type {Element} */ (el.closest(".react-flow")).getBoundingClientRect();
      return at.width > 0 && at.left >= chart.left && at.right <= chart.right && at.top >= chart.top && at.bottom <= chart.bottom;
    });
  await untilEqual(inChart, true, "the button within the chart");
  await button.click();
};

/** @param {import("./groups.mjs").GroupRun} run */
export async function runOrganizationChartChecks({ browser, check, expectEqual, webDir, freePort }) {
  const double = await startServiceDouble({ quiet: true, company: withOrganization });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  // The owner asked for the rep's move, so it is among her requests.
  const ownerAskedForMove = async () =>
    replace("transfer-requests", (await collection("transfer-requests")).map((t) => (t._id === "transfer-stefan" ? { ...t, requested_by_id: "emp-owner" } : t)));
  const grantDepartmentRights = async () =>
    replace(
      "employees",
      (await collection("employees")).map((e) =>
        e._id === "emp-manager" ? { ...e, custom_permissions: { ...e.custom_permissions, ...DEPARTMENT_RIGHTS }, effective_permissions: { ...e.effective_permissions, ...DEPARTMENT_RIGHTS } } : e,
      ),
    );
  const clearRequests = () => fetch(`${double.url}/__test/requests`, { method: "DELETE" });
  const changes = async () =>
    (await requestsTo(double.url)).filter((r) => r.method !== "GET").map((r) => ({ call: `${r.method} ${String(r.path).replace(/^\/api\/v1/, "")}`, body: r.body ?? null }));
  /** @type {{ base: string; close: () => Promise<void> } | null} */
  let served = null;
  try {
    served = await serveCheckPage({ webDir, freePort, dir: "organization-chart-check", input: "e2e/dashboard-check/index.html", apiUrl: double.url });
    const pageUrl = `${served.base}/e2e/dashboard-check/index.html`;
    /** @param {string} email @param {"en" | "bg"} language @param {{ width: number; height: number }} viewport */
    // The opening view glides to the signed-in person's own card a moment
    // after the chart is drawn; a click aimed before it has arrived lands
    // where the button was. A check starts once the view has come to rest.
    const open = async (email, language, viewport) => {
      const opened = await openSignedIn(browser, { pageUrl, email, path: CHART, language, viewport, timeout: 15000 });
      await card(opened.page, "emp-sales-rep").waitFor();
      await untilEqual(() => offCentre(opened.page, OWN_CARD[email]), { x: 0, y: 0 }, "the opening view on the signed-in person's card");
      return opened;
    };

    for (const language of /** @type {const} */ (["en", "bg"])) {
      const org = texts(webDir, language, "organization").chart;
      await check(`organization-chart: the demo company is drawn in ${language}`, async () => {
        await reset();
        await ownerAskedForMove();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          const { context, page, errors } = await open(OWNER, language, viewport);
          try {
            for (const id of ["dept-sales", "dept-marketing"]) await departmentBox(page, id).waitFor();
            await teamBox(page, "team-marketing").waitFor();
            // The inactive designer has no card; the writer reporting across
            // departments has one, and so does the rep with a pending move.
            expectEqual(await card(page, "emp-marketing-left").count(), 0, "no card for an inactive person");
            await card(page, "emp-marketing-writer").waitFor();
            // The move waits on the owner at the top of both chains.
            await card(page, "emp-owner").locator("[data-action='emp-pending-actions']").waitFor();
            expectEqual((await page.locator("path.org-chart-edge").count()) > 0, true, "reporting lines drawn");
            await page.getByText(org.legendCrossDept).waitFor();
            await page.screenshot({ path: join(shotDir, `organization-chart-view-${language}-${size}.png`) });
            await focusCard(page, "Stefan Nikolov", org.searchEmployees);
            await card(page, "emp-sales-rep").getByText(org.pendingTransferPill).waitFor();
            expectEqual(errors, [], "no page errors");
          } finally {
            await context.close();
          }
        }
      });
    }

    await check("organization-chart: a person is found, focused and their line highlighted", async () => {
      await reset();
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        const search = page.getByRole("combobox", { name: "Search employees…" });
        await search.fill("STEF");
        const results = page.getByRole("listbox");
        await results.getByText("Stefan Nikolov").waitFor();
        await results.getByText("Sales / Sales").waitFor();
        await untilEqual(() => cardOpacity(page, "emp-marketing-head"), "0.15", "a card without the text is dimmed");
        await page.screenshot({ path: join(shotDir, "organization-chart-view-search-en-wide.png") });
        await results.getByRole("button", { name: /Stefan Nikolov/ }).click();
        expectEqual(await search.inputValue(), "", "the search is cleared");
        await untilEqual(() => card(page, "emp-sales-rep").evaluate((el) => el.className.includes("border-2")), true, "the focused card is selected");
        // The writer reports to the studio's manager, outside Stefan's line.
        await untilEqual(() => cardOpacity(page, "emp-marketing-writer"), "0.2", "outside the lineage faded");
        expectEqual(await cardOpacity(page, "emp-sales-head"), "1", "his manager stays");
        expectEqual(await page.getByTestId("org-reports-to").count(), 0, "no labels for a focus");
        // Clicked, his line up to the owner is labelled.
        await card(page, "emp-sales-head").getByText("Radka Todorova").click();
        await untilEqual(() => page.getByTestId("org-reports-to").count(), 1, "Radka's line: to the owner, and no further");
        await page.screenshot({ path: join(shotDir, "organization-chart-view-focus-en-wide.png") });
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("organization-chart: a team's edit button opens its dialog and the change is sent once", async () => {
      await reset();
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        await clearRequests();
        await showWholeChart(page, "Fit");
        await clickInChart(teamBox(page, "team-marketing").getByRole("button", { name: "Edit team" }));
        const dialog = page.getByRole("dialog");
        const name = dialog.getByRole("textbox", { name: "Team Name" });
        await name.fill("Brand");
        await dialog.getByRole("button", { name: "Save Changes" }).click();
        await dialog.waitFor({ state: "detached" });
        await teamBox(page, "team-marketing").getByText("Brand").waitFor();
        const sent = await changes();
        expectEqual(sent.map((s) => s.call), ["PATCH /teams/team-marketing"], "one request");
        expectEqual(sent[0]?.body?.name, "Brand", "the new name");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("organization-chart: the pending-transfer chip opens that transfer", async () => {
      await reset();
      await ownerAskedForMove();
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        await focusCard(page, "Stefan Nikolov", "Search employees…");
        await clearRequests();
        await card(page, "emp-sales-rep").locator("[data-action='emp-pending-transfer']").click();
        const dialog = page.getByRole("dialog");
        await dialog.getByText("TR-9").waitFor();
        await dialog.getByText("Campaigns").first().waitFor();
        await dialog.getByText("Moves to the campaign work for the spring launch.").waitFor();
        // She asked for it and neither step is hers: she may only withdraw it.
        await dialog.getByRole("button", { name: "Cancel request" }).waitFor();
        expectEqual(await dialog.getByRole("button", { name: "Approve" }).count(), 0, "no approve for the requester");
        await page.screenshot({ path: join(shotDir, "organization-chart-view-transfer-en-wide.png") });
        expectEqual(new URL(page.url()).search.includes("tab=orgchart"), true, "still on the chart");
        expectEqual(await changes(), [], "nothing sent");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("organization-chart: the owner deletes a department at once", async () => {
      await reset();
      const { context, page, errors } = await open(OWNER, "en", WIDE);
      try {
        await clearRequests();
        await showWholeChart(page, "Fit");
        await clickInChart(departmentBox(page, "dept-marketing").getByRole("button", { name: "Delete Department" }).first());
        const confirm = page.getByRole("alertdialog");
        await confirm.getByText('Are you sure you want to delete "Marketing"?', { exact: false }).waitFor();
        await page.screenshot({ path: join(shotDir, "organization-chart-view-delete-en-wide.png") });
        await confirm.getByRole("button", { name: "Delete", exact: true }).click();
        await page.getByText("Department deleted").waitFor();
        await confirm.waitFor({ state: "detached" });
        expectEqual((await changes()).map((s) => s.call), ["DELETE /departments/dept-marketing"], "one deletion");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    await check("organization-chart: a manager's deletion is sent for approval and deletes nothing", async () => {
      await reset();
      await grantDepartmentRights();
      const { context, page, errors } = await open(MANAGER, "bg", NARROW);
      try {
        const org = texts(webDir, "bg", "organization").chart;
        const common = texts(webDir, "bg", "common");
        await clearRequests();
        await showWholeChart(page, org.fit);
        await clickInChart(departmentBox(page, "dept-marketing").getByRole("button", { name: org.deleteDepartment }).first());
        const confirm = page.getByRole("alertdialog");
        await page.screenshot({ path: join(shotDir, "organization-chart-view-delete-request-bg-narrow.png") });
        await confirm.getByRole("button", { name: common.requestLabels.department.delete }).click();
        await confirm.waitFor({ state: "detached" });
        const sent = await changes();
        expectEqual(sent.map((s) => s.call), ["POST /approval-requests"], "only the request");
        expectEqual([sent[0]?.body?.payload, sent[0]?.body?.target_endpoint], [{ department_name: "Marketing" }, "DELETE /departments/dept-marketing"], "what is asked");
        expectEqual((await collection("departments")).some((d) => d._id === "dept-marketing"), true, "still there");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });

    for (const [who, email, band] of /** @type {const} */ ([["the owner", OWNER, "direct"], ["a manager", MANAGER, "request"]])) {
      await check(`organization-chart: ${who} creates a department from the toolbar (${band})`, async () => {
        await reset();
        await grantDepartmentRights();
        const dept = texts(webDir, "en", "department");
        const { context, page, errors } = await open(email, "en", WIDE);
        try {
          await clearRequests();
          await page.getByRole("button", { name: "Add department" }).click();
          const dialog = page.getByRole("dialog", { name: dept.dialogCreateDepartmentTitle });
          await dialog.getByRole("textbox", { name: dept.departmentNameLabel, exact: true }).fill("Research");
          await dialog.getByRole("radio", { name: dept.actionSkip }).click();
          const submit = band === "direct" ? dept.createDepartmentBtn : dept.requestApprovalBtn;
          await page.getByRole("button", { name: submit }).click();
          await dialog.waitFor({ state: "detached" });
          const sent = await changes();
          if (band === "direct") {
            expectEqual(sent[0]?.call, "POST /departments", "created at once");
            expectEqual(sent[0]?.body?.name, "Research", "its name");
            await departmentBox(page, String((await collection("departments")).find((d) => d.name === "Research")?._id)).waitFor();
          } else {
            expectEqual(sent.map((s) => s.call), ["POST /approval-requests"], "only the request");
            expectEqual(String(sent[0]?.body?.target_endpoint).startsWith("POST /departments"), true, "what is asked");
            expectEqual((await collection("departments")).some((d) => d.name === "Research"), false, "nothing created");
          }
          expectEqual(errors, [], "no page errors");
        } finally {
          await context.close();
        }
      });
    }

    await check("organization-chart: a team member gets no change button on others' cards and sends nothing", async () => {
      await reset();
      const { context, page, errors } = await open(MEMBER, "en", WIDE);
      try {
        await focusCard(page, "Stefan Nikolov", "Search employees…");
        await page.locator("[data-testid='org-employee-card'][data-emp-id='emp-sales-rep'][data-detailed]").waitFor();
        await clearRequests();
        const buttons = await card(page, "emp-sales-rep").locator(".org-chart-action-btn").evaluateAll((els) => els.map((el) => el.getAttribute("data-action")));
        expectEqual(buttons.filter((a) => CHANGES.includes(String(a))), [], "no change button");
        expectEqual(await departmentBox(page, "dept-sales").locator(".org-chart-action-btn").count(), 0, "no department button");
        expectEqual(await page.getByRole("button", { name: "Add department" }).count(), 0, "no way to add a department");
        expectEqual(await changes(), [], "nothing sent");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
    });
  } finally {
    await served?.close();
    await double.close();
  }
}
