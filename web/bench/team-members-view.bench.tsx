// The team page's members table for 500 people in jsdom, each row's menu
// decided by the action matrix. Run with `npm run bench`; the goal is under
// 200 ms for one drawing.
import { render } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { bench, describe } from "vitest";

import { loadTestTranslations } from "../src/test/test-i18n";
import { teamViewMemberActions } from "../src/domains/people/team-members/member-action-matrix";
import { memberMenu } from "../src/domains/people/team-members/member-menu";
import { TeamMembersTable } from "../src/features/team/team-members-table";
import { activityLookup, roleNameMap } from "../src/features/team/use-team-members-context";

await loadTestTranslations("en");

const members = Array.from({ length: 500 }, (_, i) => ({
  id: `e${i}`,
  name: `Person Number ${i}`,
  email: `person${i}@example.com`,
  kind: i % 25 === 0 ? "ai" : "human",
  role_id: `r${i % 8}`,
  seniority_level: ["junior", "mid", "senior"][i % 3],
  access_level: 3 + (i % 3),
  activity_status: ["online", "idle", "offline"][i % 3],
}));
const roles = Array.from({ length: 8 }, (_, i) => ({ id: `r${i}`, name: `Role ${i}` }));
const activity = members.map((m, i) => ({ employee_id: m.id, employee_name: m.name, productive: 3600 * (i % 8), idle: 600, break: 300, overtime: 0, total: 3600 * (i % 8) + 900 }));
const t = (key: string) => key;
const gate = { hasPermission: false, canRequest: true };
const rights = { edit: true, role: true, compensation: false, seniority: true, reporting: true, permissions: false, remove: true };
const menuOf = (m: (typeof members)[number]) =>
  memberMenu(
    teamViewMemberActions({ viewerLevel: 4, memberLevel: m.access_level, isSelf: false, inScope: true, mayViewPerformance: true, rights, gates: { role: gate, seniority: gate, reporting: gate, transfer: gate } }),
    { requestTransfer: () => {}, details: () => {}, edit: () => {}, role: () => {} },
    t,
    "team",
  );

describe("team members view, 500 people", () => {
  bench(
    "members table drawn",
    () => {
      const view = render(
        <MemoryRouter>
          <TeamMembersTable members={members} roleNames={roleNameMap(roles)} activityOf={activityLookup(activity as never)} menuOf={menuOf} aiLeadId="e25" canViewAi />
        </MemoryRouter>,
      );
      view.unmount();
    },
    { iterations: 5, warmupIterations: 1 },
  );
});
