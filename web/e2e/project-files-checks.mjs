// Browser checks of a project's files tab against the service double, in
// Debian's Chromium: the customer portal's folders (one known only through
// its subfolder's record), a search that finds a file in an unrecorded
// folder, the preview of a picture and of a CSV, an upload into a folder, a
// folder and a file moved together, a file saved and a folder saved as a
// zip archive that is read back entry by entry, and the tab in Bulgarian.
// Screenshots land in build/e2e/project-files-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { catchSaves, savedEntries, writtenTo } from "./saved-files.mjs";

const OWNER = "elena@larkspur.example";
const PATH = "/projects/proj-portal";

/** @typedef {import("playwright-core").Page} Page */

/** @param {Page} page @param {string} tabName @param {string} firstFile */
async function openFilesTab(page, tabName, firstFile) {
  await page.getByRole("tab", { name: tabName }).click();
  await page.locator("[data-project-files]").waitFor();
  await page.getByText(firstFile, { exact: true }).waitFor();
}

/** @param {Page} page @param {string} name */
const row = (page, name) => page.locator("[data-file-row]").filter({ hasText: name });

/** @param {Page} page */
const rowNames = async (page) => (await page.locator("[data-file-row] td:first-child").allInnerTexts()).map((t) => t.replace(/\s+/g, " ").trim());

// The entries of a zip archive, read from its central directory, each
// checked against its local header.
/** @param {Buffer} bytes */
function zipEntries(bytes) {
  const end = bytes.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (end < 0) throw new Error("no end of central directory: not a zip archive");
  const count = bytes.readUInt16LE(end + 10);
  let at = bytes.readUInt32LE(end + 16);
  const out = [];
  for (let i = 0; i < count; i += 1) {
    if (bytes.readUInt32LE(at) !== 0x02014b50) throw new Error(`bad central entry ${i}`);
    const size = bytes.readUInt32LE(at + 24);
    const nameLength = bytes.readUInt16LE(at + 28);
    const extra = bytes.readUInt16LE(at + 30);
    const comment = bytes.readUInt16LE(at + 32);
    const local = bytes.readUInt32LE(at + 42);
    const name = bytes.subarray(at + 46, at + 46 + nameLength).toString("utf8");
    if (bytes.readUInt32LE(local) !== 0x04034b50) throw new Error(`bad local header of ${name}`);
    const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    out.push({ name, text: bytes.subarray(start, start + size).toString("utf8") });
    at += 46 + nameLength + extra + comment;
  }
  return out;
}

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectFilesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-files-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection } = doubleControls(double.url);
  // Each check starts from the demo company as it was built.
  const open = async (/** @type {"en" | "bg"} */ language = "en") => {
    await reset();
    return openSignedIn(browser, { pageUrl, email: OWNER, path: PATH, language, viewport: { width: 1400, height: 900 } });
  };
  try {
    await check("project files: folders, search, and the preview of a picture and a CSV", async () => {
      await closing(open(), async ({ page, errors }) => {
        await openFilesTab(page, "Files", "Project brief.pdf");
        expectEqual(await rowNames(page), ["Contracts", "Specs (1)", "claims-sample.txt", "hours.csv", "northwind-logo.png", "Project brief.pdf Internal"], "root rows");
        const tree = page.getByRole("navigation", { name: "Folders" });
        await tree.getByText("Specs").waitFor();
        await page.screenshot({ path: join(shotDir, "project-files-root-en.png") });

        await row(page, "Specs").dblclick();
        await tree.getByText("API").waitFor();
        expectEqual(await rowNames(page), ["API (1)", "kick-off.md"], "rows of /Specs");
        expectEqual((await row(page, "kick-off.md").innerText()).includes("Ana Petrova"), true, "trimmed uploader");

        await page.getByRole("searchbox", { name: "Search files…" }).fill("old");
        await row(page, "old-export.txt").getByText("in /Archive 2025").waitFor();
        await page.getByText("Searching all files").waitFor();
        await page.getByRole("searchbox", { name: "Search files…" }).fill("");
        await page.getByRole("button", { name: "Project root" }).first().click();

        await row(page, "northwind-logo.png").dblclick();
        const picture = page.getByRole("dialog", { name: "northwind-logo.png" });
        await picture.getByRole("img", { name: "northwind-logo.png" }).waitFor();
        await page.waitForFunction(() => {
          const img = /** @type {HTMLImageElement | null} */ (document.querySelector("[role='dialog'] img"));
          return Boolean(img && img.complete && img.naturalWidth === 48);
        });
        await picture.getByRole("button", { name: "Close" }).click();

        await row(page, "hours.csv").getByRole("button", { name: "Preview" }).click();
        const table = page.getByRole("dialog", { name: "hours.csv" });
        await table.getByText("4 row(s) · 3 column(s)").waitFor();
        expectEqual(await table.getByRole("row").last().innerText(), 'Ivanova, Ana\tTester "QA"\t—', "quoted CSV row");
        await page.screenshot({ path: join(shotDir, "project-files-preview-csv-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project files: an upload goes through the bridge into the open folder", async () => {
      await closing(open(), async ({ page, errors }) => {
        await openFilesTab(page, "Files", "Project brief.pdf");
        await row(page, "Contracts").dblclick();
        await page.getByText("No files in this folder yet.").waitFor();
        await page.locator("[data-file-chooser]").setInputFiles({ name: "signed-contract.txt", mimeType: "text/plain", buffer: Buffer.from("signed by both\n") });
        await page.getByText("Uploaded signed-contract.txt").waitFor();
        await row(page, "signed-contract.txt").waitFor();
        const stored = (await collection("project-files")).find((f) => f.original_name === "signed-contract.txt");
        expectEqual(stored && { folder: stored.folder_path, size: stored.size, by: stored.uploaded_by_name }, { folder: "/Contracts", size: 15, by: "Elena Marinova" }, "stored upload");
        await page.screenshot({ path: join(shotDir, "project-files-upload-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project files: a folder and a file move together into another folder", async () => {
      await closing(open(), async ({ page, errors }) => {
        await openFilesTab(page, "Files", "Project brief.pdf");
        await row(page, "Specs").click();
        await row(page, "claims-sample.txt").click({ modifiers: ["Control"] });
        await page.getByText("2 selected").waitFor();
        await page.getByRole("button", { name: "Move to…" }).click();
        const dialog = page.getByRole("dialog", { name: "Move 2 item(s)" });
        expectEqual(await dialog.locator("[data-move-target='/Specs/API']").getAttribute("title"), "Can't move into a descendant folder", "descendant refused");
        await page.screenshot({ path: join(shotDir, "project-files-move-en.png") });
        await dialog.locator("[data-move-target='/Contracts']").click();
        await dialog.getByRole("button", { name: "Move here" }).click();
        await page.getByText("Moved 2 item(s)").waitFor();
        await dialog.waitFor({ state: "detached" });
        const sent = (await requestsTo(double.url)).filter((r) => r.method === "PATCH").map((r) => `${r.path} ${JSON.stringify(r.body)}`);
        expectEqual(
          sent.sort(),
          [
            '/project-files/proj-portal/folders/rename {"old_path":"/Specs","new_path":"/Contracts/Specs"}',
            '/project-files/proj-portal/pf-claims {"folder_path":"/Contracts"}',
          ],
          "move requests",
        );
        await row(page, "Contracts").dblclick();
        await row(page, "claims-sample.txt").waitFor();
        expectEqual(await rowNames(page), ["Specs (1)", "claims-sample.txt"], "rows of /Contracts");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project files: a file saves as itself and a folder as a real zip", async () => {
      await closing(open(), async ({ page, errors }) => {
        await openFilesTab(page, "Files", "Project brief.pdf");
        await catchSaves(page);
        await row(page, "hours.csv").getByRole("button", { name: "Download", exact: true }).click();
        const csv = await writtenTo(page, "/tmp/hours.csv");
        expectEqual(csv.toString("utf8").split("\n")[0], "person,role,hours", "saved CSV");
        await page.getByText("Saved hours.csv").waitFor();

        await row(page, "Specs").getByRole("button", { name: "Download as zip" }).click();
        const zip = await writtenTo(page, "/tmp/Specs.zip");
        const entries = zipEntries(zip);
        expectEqual(entries.map((e) => e.name).sort(), ["API/shipments.yaml", "kick-off.md"], "zip entries");
        expectEqual(entries.find((e) => e.name === "kick-off.md")?.text.startsWith("# Kick-off notes"), true, "zip content");
        await page.getByText("Saved Specs.zip").waitFor();
        const saved = await savedEntries(page);
        expectEqual(saved.find((s) => s.defaultPath === "Specs.zip")?.filters?.map((f) => f.name), ["ZIP archive", "All Files"], "zip filters");

        await row(page, "Contracts").getByRole("button", { name: "Download as zip" }).click();
        await page.getByText('"Contracts" is empty — nothing to download').waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project files: the tab in Bulgarian", async () => {
      await closing(open("bg"), async ({ page, errors }) => {
        await openFilesTab(page, "Файлове", "Project brief.pdf");
        await page.getByText("Корен на проекта").first().waitFor();
        await page.getByText("Вътрешен").waitFor();
        await page.screenshot({ path: join(shotDir, "project-files-root-bg.png") });
        await row(page, "hours.csv").getByRole("button", { name: "Преглед" }).click();
        await page.getByRole("dialog", { name: "hours.csv" }).getByText("4 ред(а) · 3 колона(и)").waitFor();
        await page.screenshot({ path: join(shotDir, "project-files-preview-csv-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });
  } finally {
    await close();
  }
}
