// What the team tab of the Northwind customer portal shows beyond its
// roster: budget roles with seats and hours, a GitHub App installed on two
// accounts (one uninstalled) with their repositories, one repository linked
// with "a person always decides" on, a live address, monitors for both, and
// standing permissions (one active, one lapsed, one revoked). The booking
// app gets phases, tasks dated inside them and a member scoped to one, for
// the phase cards; the portal's own tasks and members stay as they are.
//
// `PATCH /projects/:id` with `repositories` merges the list it is given by
// `repository_id` with what is stored, so a field the sender left out of an
// entry (its link date, its always-ask mark) is kept. Linking and creating
// through `/projects/:id/repositories(/new)` add an entry; a repository
// name outside letters, digits, ".", "_" and "-" is refused with 400.
import { idText, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const PORTAL = "proj-portal";
const BOOKING = "proj-booking";
const INSTALLATION = 4101;
const OLD_INSTALLATION = 4102;

const REPOS = {
  [INSTALLATION]: [
    { repository_id: 9001, full_name: "northwind/portal-web", default_branch: "main" },
    { repository_id: 9002, full_name: "northwind/portal-API", default_branch: "develop" },
    { repository_id: 9003, full_name: "northwind/design-tokens", default_branch: "main" },
  ],
  [OLD_INSTALLATION]: [{ repository_id: 9100, full_name: "old-account/legacy", default_branch: "master" }],
};

const REPOSITORY_NAME = /^[A-Za-z0-9._-]{1,100}$/;

/**
 * The team's demo rows (the customer portal's and the booking app's roles,
 * repositories and live addresses), added only by the checks that open them
 * (see ../demo-variants.mjs), so the budget checks find those budgets as
 * the plain demo company has them.
 * @param {Date} now @param {import("../area.mjs").DemoState["collections"]} collections
 */
export function projectTeamDemo(now, collections) {
  const day = (/** @type {number} */ offset) => new Date(now.getTime() + offset * 86_400_000).toISOString().slice(0, 10);
  const at = (/** @type {number} */ hoursAgo) => new Date(now.getTime() - hoursAgo * 3_600_000).toISOString();
  const projects = (collections.projects ?? []).map((/** @type {Row} */ p) => {
    if (rowId(p) === PORTAL) {
      return {
        ...p,
        budget: {
          ...p.budget,
          by_resource: [
            { role: "Designer", rate: 70, quantity: 1, estimated_hours: 36 },
            { role: "Developer", rate: 90, quantity: 3, estimated_hours: 300 },
            { role: "QA", rate: 55, quantity: 1, estimated_hours: 40 },
          ],
        },
        repositories: [
          { installation_id: INSTALLATION, repository_id: 9001, full_name: "northwind/portal-web", default_branch: "main", linked_at: day(-30), always_ask_by: "emp-owner" },
        ],
        live_urls: [{ label: "Staging", url: "https://staging.portal.example/" }],
      };
    }
    if (rowId(p) === BOOKING) {
      return {
        ...p,
        budget: {
          ...p.budget,
          overall: { ...(p.budget?.overall ?? {}), estimated_hours: 160 },
          by_resource: [{ role: "Developer", rate: 80, quantity: 2, estimated_hours: 120 }],
          by_phase: [
            { id: "ph-bba-design", phase_name: "Design", budget_type: "resource", start_date: day(-30), end_date: day(-16), resources: [{ role: "Designer", rate: 70, hours: 20, quantity: 1 }] },
            { id: "ph-bba-build", phase_name: "Build", budget_type: "resource", start_date: day(-15), end_date: day(-3), resources: [{ role: "Developer", rate: 80, hours: 40, quantity: 2 }] },
            { id: "ph-bba-launch", phase_name: "Launch", start_date: day(-2), end_date: day(10) },
          ],
        },
      };
    }
    return p;
  });
  return {
    projects,
    tasks: [
      ...(collections.tasks ?? []),
      {
        _id: "task-bba-rooms",
        title: "Room list",
        project_id: BOOKING,
        project_name: "Birchwood booking app",
        status_id: "ts-doing",
        status_name: "In Progress",
        assignee_id: "emp-manager",
        assignee_name: "Georgi Ivanov",
        actual_hours: 14,
        resource_role: "Developer",
        start_date: day(-10),
      },
      { _id: "task-bba-mock", title: "Mock-ups", project_id: BOOKING, project_name: "Birchwood booking app", status_id: "ts-done", status_name: "Completed", assignee_id: "emp-owner", assignee_name: "Elena Marinova", actual_hours: 9, resource_role: "Designer", start_date: day(-25) },
    ],
    "project-assignments": [
      ...(collections["project-assignments"] ?? []),
      { _id: "pa-bba-georgi", project_id: BOOKING, employee_id: "emp-manager", employee_name: "Georgi Ivanov", role_name: "Developer", metadata: { phase_id: "ph-bba-build", phase_name: "Build" } },
    ],
    "github-installations": [
      { installation_id: INSTALLATION, account_login: "northwind", account_type: "Organization" },
      { installation_id: OLD_INSTALLATION, account_login: "old-account", account_type: "User", uninstalled: true },
    ],
    monitors: [
      ...(collections.monitors ?? []),
      { _id: "mon-ncp-ci", project_id: PORTAL, kind: "ci", key: `ci:${PORTAL}:9001`, target: "northwind/portal-web", status: "failing", since: at(5), detail: "2 checks failing", label: "CI" },
      { _id: "mon-ncp-http", project_id: PORTAL, kind: "http", target: "https://staging.portal.example/", status: "ok", since: at(48), label: "Staging" },
    ],
    "standing-grants": [
      { _id: "sg-1", repository_id: "9001", ai_ids: ["emp-ai-vega"], granted_by: "emp-owner", allow_merge: false, created_at: at(24 * 6), status: "active" },
      { _id: "sg-2", repository_id: "9001", ai_ids: ["emp-ai-vega", "emp-ai-orion"], granted_by: "emp-manager", allow_merge: true, created_at: at(24 * 20), status: "lapsed", lapsed_reason: "chain_changed" },
      { _id: "sg-3", repository_id: "9001", ai_ids: ["emp-ai-vega"], granted_by: "emp-owner", allow_merge: true, created_at: at(24 * 40), revoked_at: at(24 * 30) },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const projectTeamArea = {

  routes(router, ctx) {
    const project = (/** @type {string} */ id) => ctx.rows("projects").find((p) => rowId(p) === id);
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    const repoOf = (/** @type {unknown} */ installationId, /** @type {unknown} */ repositoryId) =>
      (REPOS[/** @type {keyof typeof REPOS} */ (Number(installationId))] ?? []).find((r) => String(r.repository_id) === String(repositoryId));

    // A check may put another address into `github-connect-url` to see it refused.
    router.post("/integrations/github/connect-url", (_req, res) =>
      ok(res, { url: ctx.rows("github-connect-url")[0]?.url ?? "https://github.com/apps/corvane-demo/installations/new" }),
    );
    router.get("/integrations/github/installations", (_req, res) => ok(res, ctx.rows("github-installations")));
    router.get("/integrations/github/installations/:id/repos", (req, res) => {
      const known = ctx.rows("github-installations").some((i) => String(i.installation_id) === req.params.id);
      if (!known) return refuse(res, 404, "Unknown installation");
      return ok(res, REPOS[/** @type {keyof typeof REPOS} */ (Number(req.params.id))] ?? []);
    });
    router.delete("/integrations/github/installations/:id", (req, res) => {
      const row = ctx.rows("github-installations").find((i) => String(i.installation_id) === req.params.id);
      if (row) row.uninstalled = true;
      return ok(res, null);
    });

    router.patch("/projects/:id", (req, res, next) => {
      const body = req.body ?? {};
      if (!Array.isArray(body.repositories)) return next();
      const row = project(req.params.id);
      if (!row) return refuse(res, 404, "Not found");
      /** @type {Row[]} */
      const stored = Array.isArray(row.repositories) ? row.repositories : [];
      row.repositories = body.repositories.map((/** @type {Row} */ sent) => {
        const before = stored.find((r) => String(r.repository_id) === String(sent.repository_id));
        const known = repoOf(sent.installation_id, sent.repository_id);
        return { ...(known ?? {}), linked_at: stamp(), ...(before ?? {}), ...sent };
      });
      const { repositories: _ignored, ...rest } = body;
      Object.assign(row, rest, { updated_at: stamp() });
      return ok(res, row);
    });
    router.post("/projects/:id/repositories", (req, res) => {
      const row = project(req.params.id);
      if (!row) return refuse(res, 404, "Not found");
      const known = repoOf(req.body?.installation_id, req.body?.repository_id);
      if (!known) return refuse(res, 404, "The App cannot see that repository");
      const list = Array.isArray(row.repositories) ? row.repositories : [];
      if (!list.some((/** @type {Row} */ r) => String(r.repository_id) === String(known.repository_id))) {
        list.push({ installation_id: Number(req.body.installation_id), ...known, linked_at: stamp() });
      }
      row.repositories = list;
      return ok(res, null, 201);
    });
    router.post("/projects/:id/repositories/new", (req, res) => {
      const row = project(req.params.id);
      if (!row) return refuse(res, 404, "Not found");
      const name = String(req.body?.name ?? "");
      if (!REPOSITORY_NAME.test(name)) return refuse(res, 400, "That is not a valid repository name");
      const installation = ctx.rows("github-installations").find((i) => String(i.installation_id) === String(req.body?.installation_id));
      if (!installation) return refuse(res, 404, "Unknown installation");
      const list = Array.isArray(row.repositories) ? row.repositories : [];
      list.push({ installation_id: installation.installation_id, repository_id: 9500 + list.length, full_name: `${installation.account_login}/${name}`, default_branch: "main", linked_at: stamp() });
      row.repositories = list;
      return ok(res, null, 201);
    });
    router.patch("/projects/:id/ai-always-ask", (req, res) => {
      const row = project(req.params.id);
      if (!row) return refuse(res, 404, "Not found");
      const by = req.body?.on === true ? (ctx.employeeOf(req) ?? "emp-owner") : null;
      const repositoryId = req.body?.repository_id;
      if (repositoryId === undefined) row.ai_always_ask_by = by;
      else {
        const repo = (row.repositories ?? []).find((/** @type {Row} */ r) => String(r.repository_id) === String(repositoryId));
        if (!repo) return refuse(res, 404, "That repository is not linked");
        repo.always_ask_by = by;
      }
      return ok(res, row);
    });

    router.get("/approval-requests/standing-grants", (req, res) => {
      const repositoryId = idText(/** @type {Record<string, unknown>} */ (req.query).repository_id);
      return ok(res, ctx.rows("standing-grants").filter((g) => g.repository_id === repositoryId));
    });
    router.patch("/approval-requests/standing-grants/:id/revoke", (req, res) => {
      const grant = ctx.rows("standing-grants").find((g) => rowId(g) === req.params.id);
      if (!grant) return refuse(res, 404, "Not found");
      grant.revoked_at = stamp();
      return ok(res, grant);
    });
  },
};
