// Browser checks of the awards page against the service double's awards
// (areas/awards.mjs, the organization company `withAwards`), on the goals
// checks' pinned moment (23:30 in Sofia on 10 March 2026) and in Sofia's
// time zone, in Debian's Chromium. The owner sees her own awards with her
// rank, the top five earners, every department by points with its bar, one
// member's awards and a certificate, and exports the organization's awards
// narrowed by the filters (a recipient who has left shows a dash). A team
// member is listed only her own awards, featured first, with no
// organization tab, leaderboard or department view; the period and tier
// filters narrow her list, and the tier list follows its trigger while the
// page scrolls. Given the view right, she still sees no money on anyone
// else's award. A failed award list shows an error with a retry.
// Screenshots in English and Bulgarian at 1280x800 and 1100x680 land in
// build/e2e/awards-page-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedInThenPinned, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { headerAction } from "./header-actions.mjs";
import { catchSaves, savedText } from "./saved-files.mjs";
import { GOALS_PINNED_NOW } from "./service-double/areas/goals-demo.mjs";
import { withAwards } from "./service-double/demo-variants.mjs";

/** @typedef {import("playwright-core").Page} Page */

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

/** The ids of the award cards shown, in order. @param {Page} page */
const cardIds = (page) => page.locator("[data-award-card]").evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-award-card")));

/** Picks an option of a filter bar's dropdown. @param {Page} page @param {string} trigger @param {string} option */
async function pick(page, trigger, option) {
  await page.getByRole("button", { name: trigger }).click();
  await page.getByRole("listbox").getByRole("option", { name: option }).click();
  await page.getByRole("listbox").waitFor({ state: "detached" });
}

/** @param {import("./groups.mjs").GroupRun} run */
export async function runAwardsPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "awards-page-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withAwards } });
  const shotDir = resolve(webDir, "../build/e2e");
  const controls = doubleControls(double.url);
  const start = async () => {
    await controls.reset();
    await controls.clearRequests();
  };
  try {
    /** @param {string} email @param {string} language @param {{ width: number; height: number }} viewport */
    const open = (email, language, viewport) =>
      openSignedInThenPinned(browser, { pageUrl, email, language, viewport, timeout: 15000, path: "/awards", pinned: { at: GOALS_PINNED_NOW, timezoneId: "Europe/Sofia" } });

    for (const language of ["en", "bg"]) {
      const en = language === "en";
      await check(`awards-page: the owner's own awards, rank, leaderboard and departments in ${language}`, async () => {
        await start();
        for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
          await closing(open(OWNER, language, viewport), async ({ page, errors }) => {
            await page.locator("[data-award-card='award-owner-year']").waitFor();
            expectEqual(await cardIds(page), ["award-owner-year", "award-owner-month"], "her two awards in list order");
            expectEqual(await page.locator("[data-award-card='award-owner-year']").getAttribute("data-tier"), "legendary", "800 points is legendary");
            expectEqual(await page.locator("[data-award-card='award-owner-month']").getAttribute("data-tier"), "rare", "60 points is rare");
            const stats = page.locator("[data-tour='awards-stats']");
            await stats.getByText("Silver", { exact: true }).waitFor();
            await stats.getByText("Gold", { exact: true }).waitFor();
            await stats.getByText(en ? "860" : "860", { exact: true }).waitFor();
            const leaderboard = page.locator("[data-tour='awards-leaderboard']");
            if (size === "wide") {
              const rows = await leaderboard.locator("[data-leaderboard-row]").evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-leaderboard-row")));
              expectEqual(rows, ["emp-sales-head", "emp-owner", "emp-manager", "emp-member", "emp-platform-lead"], "the five top earners, most points first");
            } else {
              expectEqual(await leaderboard.isVisible(), false, "no leaderboard column in the narrow window");
            }
            await page.screenshot({ path: join(shotDir, `awards-page-mine-${language}-${size}.png`) });

            await page.getByRole("tab", { name: en ? "Organization" : "Организация" }).click();
            const departments = page.locator("[data-award-department]");
            await departments.first().waitFor();
            expectEqual(
              await departments.evaluateAll((nodes) => nodes.map((n) => n.getAttribute("data-award-department"))),
              ["dept-studio", "dept-sales", "dept-office", "dept-marketing"],
              "departments by points",
            );
            const bars = await page.locator("[data-department-bar]").evaluateAll((nodes) => nodes.map((n) => Math.round(Number(n.getAttribute("data-department-bar")))));
            expectEqual([bars[0], bars[3]], [100, 5], "the top department's bar is full, ten points still shows 5 %");
            await page.locator("[data-award-department='dept-office']").getByText(en ? "1 team · 2 members" : "1 екип · 2 членове").waitFor();
            await page.screenshot({ path: join(shotDir, `awards-page-departments-${language}-${size}.png`) });

            await page.locator("[data-award-member='emp-member']").click();
            await page.locator("[data-employee-awards]").waitFor();
            expectEqual(await cardIds(page), ["award-2", "award-1", "award-member-check", "a7"], "her awards, most points first");
            await page.screenshot({ path: join(shotDir, `awards-page-member-${language}-${size}.png`) });
            await page.getByRole("button", { name: en ? "Back to awards" : "Обратно към наградите" }).click();
            await page.locator("[data-award-department]").first().waitFor();
            expectEqual(errors, [], "no page errors");
          });
        }
        const changes = (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /\/awards/.test(String(r.path)));
        expectEqual(changes.length, 0, "looking changes nothing");
      });
    }

    await check("awards-page: the owner opens a certificate and the guide, and exports the organization's milestones", async () => {
      await start();
      await closing(open(OWNER, "en", WIDE), async ({ page, errors }) => {
        await page.locator("[data-award-card='award-owner-year']").click();
        const certificate = page.getByRole("dialog", { name: "Company of the year" });
        await certificate.waitFor();
        await page.keyboard.press("Escape");
        await certificate.waitFor({ state: "detached" });

        await headerAction(page, "How it works", "More actions");
        const guide = page.getByRole("dialog", { name: "How Awards Work" });
        await guide.getByText("700+ pts").waitFor();
        await guide.getByText("1,200+").waitFor();
        await page.screenshot({ path: join(shotDir, "awards-page-guide-en-wide.png") });
        await guide.getByRole("button", { name: "Got it" }).click();
        await guide.waitFor({ state: "detached" });

        await page.getByRole("tab", { name: "Organization" }).click();
        await page.locator("[data-award-department]").first().waitFor();
        await pick(page, "All types", "Milestone");
        await catchSaves(page);
        await headerAction(page, "Export", "More actions");
        const dialog = page.getByRole("dialog", { name: "Export Awards" });
        await dialog.getByText("Export 3 awards.").waitFor();
        await dialog.getByRole("button", { name: "Export CSV" }).click();
        const file = await savedText(page);
        expectEqual(file.name, "organization-awards.csv", "file name");
        const [header, ...rows] = file.text.trim().split(/\r?\n/);
        expectEqual(header, "Award,Recipient,Type,Date earned,Points", "header");
        expectEqual(rows, ["Five years at Larkspur,Georgi Ivanov,Milestone,\"Feb 15, 2025\",60", "Zero downtime,Boris Kolev,Milestone,\"Dec 15, 2025\",300", "Founding member,—,Milestone,\"Apr 1, 2025\",70"], "the milestones, one for someone who has left");
        expectEqual(errors, [], "no page errors");
      });
    });

    await check("awards-page: a team member sees only her own awards, narrowed by period and tier", async () => {
      await start();
      const { context, page, errors } = await open(MEMBER, "en", WIDE);
      try {
        await page.locator("[data-award-card='award-1']").waitFor();
        expectEqual(await cardIds(page), ["award-1", "award-2", "award-member-check", "a7"], "featured first, then in list order");
        expectEqual(await page.getByRole("tab").count(), 1, "only her own awards' tab");
        expectEqual(await page.locator("[data-tour='awards-leaderboard']").count(), 0, "no leaderboard");
        const serial = await page.locator("[data-award-card='a7']").innerText();
        expectEqual(/#004/.test(serial), true, `a two-character id shows the card's place: ${serial}`);
        expectEqual(/Common/.test(await page.locator("[data-award-card='a7']").innerText()), true, "an award without a date says its tier in the foot");

        await pick(page, "All time", "This month");
        await page.locator("[data-award-card='a7']").waitFor({ state: "detached" });
        expectEqual(await cardIds(page), ["award-member-check"], "this month only the self-reported one");
        await pick(page, "All time", "All time");
        await page.locator("[data-award-card='a7']").waitFor();

        const trigger = page.getByRole("button", { name: "Tier: All tiers" });
        await trigger.click();
        const list = page.getByRole("listbox", { name: "Tier" });
        await list.waitFor();
        await page.locator("main").evaluate((main) => {
          const scroller = [main, ...main.querySelectorAll("*")].find((el) => el.scrollHeight > el.clientHeight && getComputedStyle(el).overflowY !== "visible");
          scroller?.scrollBy(0, 60);
        });
        await page.mouse.wheel(0, 60);
        await page.screenshot({ path: join(shotDir, "awards-page-tiers-en-wide.png") });
        expectEqual(await list.isVisible(), true, "the list stays open while the page scrolls");
        const triggerBox = await trigger.boundingBox();
        const after = await list.boundingBox();
        expectEqual(Math.round((after?.y ?? 0) - ((triggerBox?.y ?? 0) + (triggerBox?.height ?? 0))), 4, "the list stays 4 px under its trigger");
        await list.getByRole("option", { name: "Legendary" }).click();
        await list.waitFor({ state: "detached" });
        expectEqual(await cardIds(page), ["award-1"], "the featured award is the legendary one");
        await page.getByRole("button", { name: "Tier: Legendary" }).click();
        await page.keyboard.press("Escape");
        await page.getByRole("listbox").waitFor({ state: "detached" });
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
      const reads = (await requestsTo(double.url)).filter((r) => r.method === "GET" && String(r.path).endsWith("/awards"));
      expectEqual(reads.length > 0, true, "the page read the awards");
    });

    await check("awards-page: given the view right, a team member still sees no money on others' awards", async () => {
      await start();
      await controls.grant("emp-member", { "awards.org_view.own_team": "view" });
      const { context, page, errors } = await open(MEMBER, "en", WIDE);
      try {
        await page.getByRole("tab", { name: "Organization" }).click();
        await page.locator("[data-award-member='emp-platform-dev']").click();
        const bug = page.locator("[data-award-card='award-platform-dev']");
        await bug.waitFor();
        expectEqual(await bug.getAttribute("data-tier"), "rare", "90 points without the money is rare, not epic");
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
      }
      const { context: ownerContext, page: ownerPage } = await open(OWNER, "en", WIDE);
      try {
        await ownerPage.getByRole("tab", { name: "Organization" }).click();
        await ownerPage.locator("[data-award-member='emp-platform-dev']").click();
        expectEqual(await ownerPage.locator("[data-award-card='award-platform-dev']").getAttribute("data-tier"), "epic", "the owner sees the money, so it is epic");
      } finally {
        await ownerContext.close();
      }
    });

    await check("awards-page: a failed award list shows an error with a retry", async () => {
      await start();
      // Every read of the list fails, its retry included, until the faults go.
      await controls.replace("request-faults", Array.from({ length: 4 }, () => ({ method: "GET", path: "/awards" })));
      const { context, page, errors } = await open(MEMBER, "en", WIDE);
      try {
        await page.getByText("Could not load the awards.").waitFor();
        await page.screenshot({ path: join(shotDir, "awards-page-failed-en-wide.png") });
        await controls.replace("request-faults", []);
        await page.getByRole("button", { name: "Try again" }).click();
        await page.locator("[data-award-card='award-1']").waitFor();
        expectEqual(errors, [], "no page errors");
      } finally {
        await context.close();
        await controls.replace("request-faults", []);
      }
    });
  } finally {
    await close();
  }
}
