// Browser checks of the chat page against the service double: Harbor Foods'
// client chat opens on its newest 50 messages and pages back twice to all of
// them (the rows near the visible part alone drawn, the reader's place kept),
// a message is sent, edited and reacted to and the chat marked read; an
// internal chat is renamed, gains and loses a colleague, and refuses a
// message's and its own delete with the confirmation left open before it is
// deleted; a client chat, a direct message and an internal chat are started
// and the internal one left; a group and an AI thread are started from the
// New chat menu; a message the service pushes appears in place; an AI
// reply's `javascript:` link renders without its address, and the rail shows
// the reply without its marks; a team member sees only his own
// conversations. The page in both languages at the two window sizes lands in
// build/e2e/chat-*.png.
import { join, resolve } from "node:path";

import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { FIRST_SCREEN_MS, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runChatChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "chat-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset } = doubleControls(double.url);
  const emit = (/** @type {string} */ event, /** @type {unknown} */ payload) =>
    fetch(`${double.url}/__test/emit`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ event, payload }) });
  /** @param {import("playwright-core").Page} page */
  const shown = async (page) => Number(await page.getByRole("log").getAttribute("data-message-count"));
  /** @param {string} method @param {string} path */
  const bodies = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && r.path === path);

  try {
    await check("chat: a client chat pages back from its newest messages, takes a message, an edit and a reaction, and is marked read", async () => {
      await reset();
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "en", viewport: { width: 1280, height: 800 }, path: "/chat" });
      try {
        await page.getByRole("heading", { level: 1, name: "Chat" }).waitFor();
        const rail = page.getByRole("navigation", { name: "Conversations" });
        await rail.getByRole("button", { name: /Harbor Foods/ }).first().waitFor();
        await page.screenshot({ path: join(shotDir, "chat-rail-en-1280.png") });
        // Collapsed, the rail keeps a round button per conversation, and the
        // device remembers it.
        await rail.getByRole("button", { name: "Collapse the list" }).click();
        await rail.getByRole("button", { name: "Leadership", exact: true }).waitFor();
        expectEqual(await page.evaluate(() => localStorage.getItem("corvane_chat_rail_collapsed")), "1", "the collapse kept");
        await page.screenshot({ path: join(shotDir, "chat-rail-collapsed-en-1280.png") });
        await rail.getByRole("button", { name: "Expand the list" }).click();
        await rail.getByRole("button", { name: /^HF.*Harbor Foods/ }).click();
        await page.getByText("Checkout update 120").waitFor();
        expectEqual(await page.evaluate(() => new URLSearchParams(location.search).get("c")), "conv-harbor", "selected in the address");
        expectEqual(await shown(page), 50, "the newest 50 messages");
        const earlier = page.getByRole("button", { name: "Load earlier messages" });
        // The button is drawn once the reader has scrolled up to it.
        await page.getByRole("log").evaluate((el) => el.scrollTo({ top: 0 }));
        await earlier.waitFor();
        // The oldest message shown stays where the reader saw it while the earlier page lands above it.
        const oldest = page.getByRole("log").getByText("Checkout update 72", { exact: true });
        const before = (await oldest.boundingBox())?.y;
        await earlier.click();
        await untilEqual(() => shown(page), 100, "a second page");
        // The rows that landed above are measured over the next frames, each
        // measurement made good at once; the message settles where it was.
        await untilEqual(async () => Math.round(((await oldest.boundingBox())?.y ?? 0) - (before ?? 0)), 0, "the reader's place kept");
        await page.getByRole("log").evaluate((el) => el.scrollTo({ top: 0 }));
        await earlier.click();
        await untilEqual(() => shown(page), 121, "every message");
        expectEqual(await earlier.count(), 0, "nothing earlier left");
        const drawn = await page.locator("[data-message-id]").count();
        expectEqual(drawn > 0 && drawn < 60, true, `only the rows near the visible part are drawn (${drawn})`);
        const pages = (await bodies("GET", "/chat/conversations/conv-harbor/messages")).map((r) => Boolean(r.query.before));
        expectEqual(pages, [false, true, true], "pages asked by before");
        await untilEqual(async () => (await bodies("POST", "/chat/conversations/conv-harbor/read")).length, 1, "one read mark");

        const composer = page.getByRole("textbox", { name: "Write a message to the client..." });
        await composer.fill("Spring order confirmed");
        await composer.press("Enter");
        // The rail repeats the newest message, so the message is looked for among the messages.
        await page.locator("[data-message-id]").filter({ hasText: "Spring order confirmed" }).waitFor();
        expectEqual(await composer.inputValue(), "", "the composer empties");
        expectEqual((await bodies("POST", "/chat/conversations/conv-harbor/messages")).map((r) => r.body), [{ body: "Spring order confirmed", visibility: "client" }], "sent client-visible");

        await composer.fill("Keep this text #refuse");
        await composer.press("Enter");
        await page.getByText("Messages with #refuse are not accepted here").waitFor();
        expectEqual(await composer.inputValue(), "Keep this text #refuse", "a refused send keeps the text");
        await composer.fill("");

        const mine = page.locator("[data-message-id]").filter({ hasText: "Spring order confirmed" });
        await mine.hover();
        await mine.getByRole("button", { name: "Message actions" }).click();
        await page.getByRole("menuitem", { name: "Edit" }).click();
        const editor = mine.getByRole("textbox");
        await editor.fill("Spring order confirmed for Monday");
        await mine.getByRole("button", { name: "Save changes" }).click();
        await mine.getByText("Spring order confirmed for Monday", { exact: true }).waitFor();

        await mine.hover();
        await mine.getByRole("button", { name: "Message actions" }).click();
        await page.getByRole("menuitem", { name: /👍/ }).first().click();
        await untilEqual(async () => (await bodies("POST", (await bodies("POST", "/chat/conversations/conv-harbor/messages"))[0] ? `/chat/conversations/conv-harbor/messages/${await mine.getAttribute("data-message-id")}/reactions` : "")).length, 1, "one reaction request");
        await page.screenshot({ path: join(shotDir, "chat-conversation-en-1280.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("chat: a message the service pushes appears in place, and an AI reply's javascript: link is harmless and its rail line plain", async () => {
      await reset();
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "en", path: "/chat?c=conv-ai", realtime: true });
      try {
        await page.getByRole("log").getByText("Here is the summary.").waitFor();
        // The rail's line shows the reply's words without its markdown.
        const rail = page.getByRole("navigation", { name: "Conversations" });
        await rail.getByRole("button", { name: /Orion: Here is the summary\. Open the report or the plan\.$/ }).waitFor();
        const bad = page.getByRole("log").getByText("Open the report", { exact: true });
        expectEqual(await bad.evaluate((el) => el.closest("a")?.getAttribute("href") ?? null), null, "the javascript: link keeps no address");
        expectEqual(await page.getByRole("link", { name: "the plan" }).getAttribute("href"), "https://plans.example/spring", "an https link stays");
        expectEqual(await page.getByRole("link", { name: "the plan" }).getAttribute("rel"), "noopener noreferrer", "rel on links");
        const pushed = { _id: "msg-pushed", conversation_id: "conv-ai", author_kind: "ai", author_id: "user-emp-ai-orion", author_employee_id: "emp-ai-orion", author_name: "Orion", body: "A pushed follow-up", created_at: new Date().toISOString() };
        // The push is repeated until the channel has connected; the cache
        // holds each message once, so a repeat adds nothing. The channel
        // connects after the page's first screen, in a browser just started,
        // so it is given a first screen's time.
        await untilEqual(async () => {
          await emit("chat-message", { message: pushed });
          return page.getByRole("log").getByText("A pushed follow-up").count();
        }, 1, "the pushed message in place", FIRST_SCREEN_MS);
        await page.screenshot({ path: join(shotDir, "chat-ai-en-1280.png") });
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("chat: a group and an AI thread are started from the New chat menu", async () => {
      await reset();
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "en", path: "/chat" });
      try {
        await page.getByRole("heading", { level: 1, name: "Chat" }).waitFor();
        await page.getByRole("button", { name: "New chat" }).first().click();
        await page.getByRole("menuitem", { name: "New group" }).click();
        const dialog = page.getByRole("dialog", { name: "New group chat" });
        await dialog.getByRole("button", { name: /Harbor Foods/ }).click();
        await dialog.getByPlaceholder("e.g. Website relaunch").fill("Autumn menu");
        await dialog.getByRole("button", { name: /Ana Petrova/ }).click();
        await dialog.getByRole("button", { name: /Maria Georgieva/ }).click();
        await page.screenshot({ path: join(shotDir, "chat-new-group-en-1280.png") });
        await dialog.getByRole("button", { name: "Create group" }).click();
        await page.getByRole("heading", { level: 2, name: "Autumn menu" }).waitFor();
        const [group] = (await bodies("POST", "/chat/groups")).map((r) => r.body);
        expectEqual(group, { client_id: "client-harbor", title: "Autumn menu", employee_ids: ["emp-member"], contact_ids: ["contact-maria"] }, "the group's body");

        await page.getByRole("button", { name: "New chat" }).first().click();
        await page.getByRole("menuitem", { name: "AI employee" }).click();
        const ai = page.getByRole("dialog", { name: "Message an AI employee" });
        await ai.getByRole("button", { name: /Vega/ }).click();
        await page.getByRole("heading", { level: 2, name: "Vega" }).waitFor();
        expectEqual((await bodies("POST", "/chat/ai")).map((r) => r.body), [{ employee_id: "emp-ai-vega" }], "the AI thread's body");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("chat: an internal chat is renamed, its participants change, and refused deletes keep their confirmation open", async () => {
      await reset();
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "en", viewport: { width: 1280, height: 800 }, path: "/chat?c=conv-internal" });
      try {
        const log = page.getByRole("log");
        await log.getByText("Budget review on Friday.").waitFor();
        /** @param {string} title */
        const rename = async (title) => {
          await page.getByRole("button", { name: "Rename conversation" }).click();
          const field = page.getByRole("textbox", { name: "Rename conversation" });
          await field.fill(title);
          await field.press("Enter");
          await page.getByRole("heading", { level: 2, name: title }).waitFor();
        };
        await rename("Leadership #keep");
        expectEqual((await bodies("PATCH", "/chat/conversations/conv-internal")).map((r) => r.body), [{ title: "Leadership #keep" }], "the rename's body");

        await page.getByRole("button", { name: "Manage participants" }).click();
        const dialog = page.getByRole("dialog", { name: "Participants" });
        const row = (/** @type {string} */ name) => dialog.getByRole("listitem").filter({ hasText: name });
        await row("Elena Marinova").getByText("(you)").waitFor();
        expectEqual(await row("Elena Marinova").getByRole("button", { name: "Remove from chat" }).count(), 0, "no removal on the own row");
        await dialog.getByRole("button", { name: "Add people" }).click();
        await dialog.getByRole("button", { name: /Ana Petrova/ }).click();
        await row("Ana Petrova").getByRole("button", { name: "Remove from chat" }).waitFor();
        expectEqual(await dialog.getByRole("button", { name: /Ana Petrova/ }).count(), 0, "an added colleague leaves the picker");
        // The picker closed, so the rows left are the participants'.
        await dialog.getByRole("button", { name: "Add people" }).click();
        await row("Ana Petrova").getByRole("button", { name: "Remove from chat" }).click();
        await untilEqual(() => row("Ana Petrova").count(), 0, "the removed colleague's row");
        const changes = (await bodies("PATCH", "/chat/conversations/conv-internal/participants")).map((r) => r.body);
        expectEqual(changes, [{ add_employee_ids: ["emp-member"] }, { remove_employee_ids: ["emp-member"] }], "one request per change");
        await dialog.getByRole("button", { name: "Close", exact: true }).last().click();

        const composer = page.getByRole("textbox", { name: "Write a message..." });
        await composer.fill("Minutes of the review #keep");
        await composer.press("Enter");
        const kept = page.locator("[data-message-id]").filter({ hasText: "Minutes of the review #keep" });
        await kept.waitFor();
        await kept.hover();
        await kept.getByRole("button", { name: "Message actions" }).click();
        await page.getByRole("menuitem", { name: "Delete" }).click();
        const askMessage = page.getByRole("alertdialog", { name: "Delete this message?" });
        await askMessage.getByRole("button", { name: "Delete" }).click();
        await askMessage.getByRole("alert").getByText("Messages marked #keep stay on record").waitFor();
        await page.screenshot({ path: join(shotDir, "chat-delete-refused-en-1280.png") });
        await askMessage.getByRole("button", { name: "Cancel" }).click();

        await page.getByRole("button", { name: "Conversation options" }).click();
        await page.getByRole("menuitem", { name: "Delete conversation" }).click();
        const askConversation = page.getByRole("alertdialog", { name: "Delete this conversation?" });
        await askConversation.getByRole("button", { name: "Delete conversation" }).click();
        await askConversation.getByRole("alert").getByText("Conversations marked #keep stay on record").waitFor();
        await askConversation.getByRole("button", { name: "Cancel" }).click();
        await untilEqual(() => askConversation.count(), 0, "the confirmation closed by Cancel");

        await rename("Leadership");
        await page.getByRole("button", { name: "Conversation options" }).click();
        await page.getByRole("menuitem", { name: "Delete conversation" }).click();
        await askConversation.getByRole("button", { name: "Delete conversation" }).click();
        await untilEqual(() => page.evaluate(() => new URLSearchParams(location.search).get("c")), null, "back to the list");
        const rail = page.getByRole("navigation", { name: "Conversations" });
        await rail.getByRole("button", { name: /Spring relaunch/ }).waitFor();
        expectEqual(await rail.getByRole("button", { name: /Leadership/ }).count(), 0, "the deleted chat leaves the rail");
        expectEqual((await bodies("DELETE", "/chat/conversations/conv-internal")).length, 2, "a refused and a done delete");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("chat: a client, an internal and a direct-message chat are started, and the internal one is left", async () => {
      await reset();
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, language: "en", viewport: { width: 1280, height: 800 }, path: "/chat" });
      try {
        await page.getByRole("heading", { level: 1, name: "Chat" }).waitFor();
        /** @param {string} entry */
        const start = async (entry) => {
          await page.getByRole("button", { name: "New chat" }).first().click();
          await page.getByRole("menuitem", { name: entry }).click();
        };

        await start("Message a client");
        const client = page.getByRole("dialog", { name: "Start a chat" });
        await client.getByPlaceholder("Search clients...").fill("north");
        await untilEqual(() => client.getByRole("button", { name: /Harbor Foods/ }).count(), 0, "the search narrows the clients");
        await client.getByRole("button", { name: /Northwind Bakery/ }).click();
        await page.getByRole("heading", { level: 2, name: "Northwind Bakery" }).waitFor();
        await page.getByText("No messages yet").waitFor();
        expectEqual((await bodies("POST", "/chat/conversations")).map((r) => r.body), [{ client_id: "client-northwind" }], "the client chat's body");

        await start("New direct message");
        const dm = page.getByRole("dialog", { name: "New direct message" });
        await dm.getByPlaceholder("Search employees...").fill("ana@");
        await dm.getByRole("button", { name: /Ana Petrova/ }).click();
        // A colleague already written to opens with the history.
        await page.getByRole("log").getByText("Can you look at the new logo?").waitFor();
        expectEqual((await bodies("POST", "/chat/dm")).map((r) => r.body), [{ employee_id: "emp-member" }], "the direct message's body");

        await start("New internal chat");
        const internal = page.getByRole("dialog", { name: "New internal chat" });
        const create = internal.getByRole("button", { name: "Start chat" });
        expectEqual(await create.isDisabled(), true, "no member picked yet");
        await internal.getByPlaceholder("e.g. Launch war room").fill("Launch room");
        await internal.getByRole("button", { name: /Georgi Ivanov/ }).click();
        await create.click();
        await page.getByRole("heading", { level: 2, name: "Launch room" }).waitFor();
        const [made] = (await bodies("POST", "/chat/internal")).map((r) => r.body);
        expectEqual(made, { title: "Launch room", employee_ids: ["emp-manager"] }, "the internal chat's body");
        const id = await page.evaluate(() => new URLSearchParams(location.search).get("c"));

        await page.getByRole("button", { name: "Manage participants" }).click();
        const dialog = page.getByRole("dialog", { name: "Participants" });
        await dialog.getByRole("button", { name: "Leave chat" }).click();
        await page.getByRole("alertdialog", { name: "Leave this chat?" }).getByRole("button", { name: "Leave chat" }).click();
        await untilEqual(() => page.evaluate(() => new URLSearchParams(location.search).get("c")), null, "back to the list after leaving");
        expectEqual((await bodies("PATCH", `/chat/conversations/${id}/participants`)).map((r) => r.body), [{ remove_employee_ids: ["emp-owner"] }], "the leave's body");
        const rail = page.getByRole("navigation", { name: "Conversations" });
        await rail.getByRole("button", { name: /Spring relaunch/ }).waitFor();
        await untilEqual(() => rail.getByRole("button", { name: /Launch room/ }).count(), 0, "the chat left leaves the rail");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("chat: a team member sees only his conversations; both languages at both sizes", async () => {
      await reset();
      for (const [language, viewport] of /** @type {const} */ ([["en", { width: 1100, height: 680 }], ["bg", { width: 1280, height: 800 }], ["bg", { width: 1100, height: 680 }]])) {
        const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: MEMBER, language, viewport, path: "/chat" });
        try {
          const rail = page.getByRole("navigation", { name: language === "bg" ? "Разговори" : "Conversations" });
          await rail.getByRole("button", { name: /Spring relaunch/ }).waitFor();
          const titles = await rail.getByRole("listitem").count();
          expectEqual(titles, 2, "the group and the direct message only");
          await rail.getByRole("button", { name: /Spring relaunch/ }).click();
          await page.getByRole("log").getByText("Kick-off notes are in the project.").waitFor();
          await page.screenshot({ path: join(shotDir, `chat-member-${language}-${viewport.width}.png`) });
          if (viewport.width < 1280) {
            // The list and the conversation take turns on a narrow page; the
            // back step returns to the list through the history.
            await page.getByRole("button", { name: language === "bg" ? "Към разговорите" : "Back to conversations" }).click();
            await rail.getByRole("button", { name: /Spring relaunch/ }).waitFor();
            expectEqual(await page.evaluate(() => location.search), "", "back to the list");
          }
          expectEqual(errors, [], "page errors");
        } finally {
          await context.close();
        }
      }
    });
  } finally {
    await close();
  }
}
