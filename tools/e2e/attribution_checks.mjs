// Attribution by declared places and task keywords in the real program: a
// project that declares the program it is worked in (xmessage here) and a
// task of it with keywords are created on the service double as the creation
// wizard submits them; the timer window's next work-context push carries
// both to the native side; then a window of that program whose title carries
// the keywords is made active, and the native engine's `activity-classified`
// records name the task once the match has held (a few polls over a minute).
// The employee is signed in from the login form and signed out again, so the
// window is left as the app group leaves it. Uses drive.mjs's helpers,
// handed in.
import { execFileSync, spawn } from "node:child_process";
import { join } from "node:path";

import { DEMO_PASSWORD } from "../../web/e2e/service-double/areas/accounts.mjs";
import { startServiceDouble } from "../../web/e2e/service-double/server.mjs";
import { stretchShiftOverToday } from "./road_checks.mjs";
import { nudgePointer } from "./test_windows.mjs";

const MEMBER = { id: "emp-member", name: "Ana Petrova", email: "ana@larkspur.example" };
const OWNER_EMAIL = "elena@larkspur.example";
const PLACE_APP = "xmessage";
const KEYWORDS = ["Kestrel", "Ledgerline"];
const WINDOW_TITLE = "Kestrel Ledgerline";
// The engine names a task once the same match held for three polls and a
// minute; the monitor polls every 5 s, with slack for a loaded machine.
const ATTRIBUTED_WAIT_MS = 150000;
const PUSH_WAIT_MS = 30000;

// Keeps the work contexts the page sends with `update_work_context` in
// window.__contextPushes and every `activity-classified` delivery in
// window.__attributionHeard, beside the page's own handling of both.
const OBSERVE_PAGE = `
  if (!window.__contextPushes) {
    window.__contextPushes = [];
    window.__attributionHeard = [];
    const handler = window.webkit.messageHandlers.corvane;
    const post = handler.postMessage;
    handler.postMessage = function (text) {
      try {
        const message = JSON.parse(text);
        if (message.cmd === "update_work_context") window.__contextPushes.push(message.args.context);
      } catch (e) {}
      return post.call(this, text);
    };
    const bridge = window.__corvaneBridge;
    const deliver = bridge.deliver;
    bridge.deliver = function (m) {
      if (m && m.kind === "event" && m.event === "activity-classified") window.__attributionHeard.push(m.payload);
      return deliver.call(this, m);
    };
  }
  return true;`;

async function rest(double, token, method, path, body) {
  const response = await fetch(`${double.url}/api/v1${path}`, {
    method,
    headers: { "content-type": "application/json", "x-tenant-id": "tenant-larkspur", ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const data = await response.json().catch(() => ({}));
  return { status: response.status, data: data.data, message: data.message };
}

async function restOk(double, token, method, path, body) {
  const reply = await rest(double, token, method, path, body);
  if (reply.status >= 400) throw new Error(`${method} ${path}: ${reply.status} ${reply.message ?? ""}`);
  return reply.data;
}

const idOf = (row) => String(row?._id?.$oid ?? row?._id ?? row?.id ?? "");

// The owner marks the place's program as work and creates the project with
// its declared place and one task with keywords, assigned to the employee:
// in one submission where the double takes the wizard's, else as the
// project and then the task.
async function createDeclaringProject(double) {
  const { accessToken: token } = await restOk(double, null, "POST", "/auth/login", { email: OWNER_EMAIL, password: DEMO_PASSWORD });
  await restOk(double, token, "POST", "/classification-rules", { pattern: PLACE_APP, match_type: "app", label: "productive" });
  const project = {
    name: "Payroll bridge",
    project_type: "internal",
    status_name: "In Progress",
    attribution: { domains: [], keywords: [], apps: [PLACE_APP] },
  };
  const task = {
    title: "Payroll exports",
    status_id: "ts-doing",
    status_name: "In Progress",
    priority: "medium",
    assignee_id: MEMBER.id,
    assignee_name: MEMBER.name,
    attribution_keywords: KEYWORDS,
  };
  let projectId;
  const submitted = await rest(double, token, "POST", "/project-presets/instantiate", { project, unassigned_tasks: [task] });
  if (submitted.status === 404) {
    projectId = idOf(await restOk(double, token, "POST", "/projects", project));
    await restOk(double, token, "POST", "/tasks", { ...task, project_id: projectId });
  } else if (submitted.status >= 400) {
    throw new Error(`POST /project-presets/instantiate: ${submitted.status} ${submitted.message ?? ""}`);
  } else {
    projectId = idOf(submitted.data?.project);
  }
  const listed = await restOk(double, token, "GET", `/tasks?project_id=${encodeURIComponent(projectId)}&limit=100`);
  const created = (listed.data ?? listed).find((t) => t.title === task.title);
  if (!created) throw new Error(`the task "${task.title}" is not listed in project ${projectId}`);
  // The wizard's structure gives a task its title and hours only; its
  // assignee and keywords come from the task's own dialog afterwards.
  if (submitted.status < 400) {
    await restOk(double, token, "PATCH", `/tasks/${encodeURIComponent(idOf(created))}`, {
      assignee_id: task.assignee_id,
      assignee_name: task.assignee_name,
      status_id: task.status_id,
      status_name: task.status_name,
      attribution_keywords: task.attribution_keywords,
    });
  }
  await restOk(double, token, "POST", "/auth/logout", {});
  return { projectId, taskId: idOf(created) };
}

export async function attributionGroup({ driver, check, waitFor, expectEqual, xWindowByTitle, out, signIn, signOut }) {
  const double = await startServiceDouble({ host: "127.0.0.1", port: 3000, quiet: true });
  let placeWindow = null;
  let signedIn = false;
  try {
    // A connection kept open to an earlier double on this port fails the
    // first request after it; the wait lets that one go.
    await waitFor("the service double", () => fetch(`${double.url}/__test/health`).then((r) => r.ok), 5000);
    await stretchShiftOverToday(double);
    const created = await createDeclaringProject(double);

    await check("the work-context push after sign-in carries the project's declared place and the task's keywords", async () => {
      await driver.execute(OBSERVE_PAGE);
      await signIn(MEMBER.email);
      signedIn = true;
      const pushed = await waitFor("a work-context push with the new project", async () => {
        const pushes = await driver.execute("return window.__contextPushes || [];");
        return pushes.find((c) => c.projects?.some((p) => p.id === created.projectId));
      }, PUSH_WAIT_MS);
      const project = pushed.projects.find((p) => p.id === created.projectId);
      const task = pushed.tasks.find((t) => t.id === created.taskId);
      const { domains, keywords, apps } = project.attribution ?? {};
      expectEqual({ domains, keywords, apps }, { domains: [], keywords: [], apps: [PLACE_APP] }, "the project's declared places");
      expectEqual(task && { project: task.project_id, keywords: task.attribution_keywords }, { project: created.projectId, keywords: KEYWORDS }, "the task");
    });

    await check("a window of the declared program whose title carries the task's keywords is attributed to that task", async () => {
      const child = spawn(PLACE_APP, ["-title", WINDOW_TITLE, "-geometry", "360x120+300+300", WINDOW_TITLE], { stdio: "ignore" });
      placeWindow = child;
      const id = await waitFor(`the window "${WINDOW_TITLE}"`, () => xWindowByTitle(WINDOW_TITLE), 5000);
      execFileSync("xdotool", ["windowactivate", "--sync", id], { timeout: 5000 });
      const ours = async () => (await driver.execute("return window.__attributionHeard || [];")).filter((r) => r.window_title === WINDOW_TITLE);
      let last = null;
      const named = await waitFor("a record naming the task", async () => {
        nudgePointer();
        const records = await ours();
        last = records[records.length - 1] ?? last;
        return records.find((r) => r.matched_entity_id === created.taskId);
      }, ATTRIBUTED_WAIT_MS, 2000).catch((error) => {
        throw new Error(`${error.message}; last record ${JSON.stringify(last)}`);
      });
      expectEqual(
        { app: named.app_name, state: named.timer_state, project: named.matched_project_id, level: named.match_level, source: named.match_source, label: named.matched_entity_label },
        { app: PLACE_APP, state: "productive", project: created.projectId, level: "task", source: "match", label: "Payroll exports" },
        "the attributed record",
      );
      if (!/kestrel|ledgerline/i.test(named.match_reason)) throw new Error(`the reason names no keyword: ${named.match_reason}`);
      const file = join(out, "attribution-keyword.png");
      execFileSync("import", ["-window", "root", "-crop", "1280x500+0+0", "+repage", file]);
      console.log(`     ${file}: ${named.match_reason}`);
    });
  } finally {
    placeWindow?.kill();
    if (signedIn) await signOut().catch((error) => console.log(`     sign-out after the attribution checks: ${error.message}`));
    await double.close();
  }
}
