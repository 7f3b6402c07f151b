// The organization's figures of a period, summed over every team from the
// teams' activity summaries (seconds per state): the key figures, the
// doughnut's and the categories' hours floored to whole minutes, the rows
// of the export and the fields of the diagnostic trace. Pure apart from the
// texts passed in.
import type { TFunction } from "i18next";

import { teamPerformanceMap } from "../../people/team-figures/member-activity";
import { floorHours } from "../../people/team-figures/hour-buckets";
import { departmentKeyFigures, STATES, stateHours, type KeyFigures, type StateHours } from "../../people/team-figures/performance-figures";
import { formatHoursFloor, STATE_LABEL_KEYS } from "../../people/team-figures/state-colours";
import type { OrgExportConfig } from "../page/org-export";

type MemberLike = { status?: unknown };

// A team whose summary failed or has not answered adds nothing. The ratio of
// totals is the organization's productivity, overtime counted as work.
export function orgFigures(teamIds: readonly string[], replies: readonly unknown[], employees: readonly MemberLike[]): KeyFigures {
  const map = teamPerformanceMap(teamIds, (id) => replies[teamIds.indexOf(id)]);
  return departmentKeyFigures(map, employees);
}

export function shownHours(figures: KeyFigures): StateHours {
  return floorHours(stateHours(figures.totals));
}

export function orgPerformanceExport(figures: KeyFigures, t: TFunction): OrgExportConfig {
  const label = (key: string) => t(`organization:${key}`);
  const data = [
    { metric: label("orgProductivity"), value: `${figures.productivity}%` },
    { metric: label("totalHours"), value: formatHoursFloor(figures.totals.total) },
    ...STATES.map((state) => ({ metric: `${label(STATE_LABEL_KEYS[state])} ${label("totalHours")}`, value: formatHoursFloor(figures.totals[state]) })),
    { metric: label("avgHoursPerMember"), value: formatHoursFloor(figures.averageHours) },
    { metric: label("activeMembers"), value: String(figures.activeMembers) },
  ];
  return {
    data,
    sections: [
      {
        key: "org-metrics",
        label: label("orgProductivity"),
        columns: [
          { key: "metric", header: label("orgProductivity") },
          { key: "value", header: label("totalHours") },
        ],
      },
    ],
    filename: "org-performance",
    pdfTitle: label("orgProductivity"),
  };
}

export function orgFlowFields(teamIds: readonly string[], replies: readonly unknown[], figures: KeyFigures) {
  return {
    teamIds: [...teamIds],
    raw_teamActivity_SECONDS: teamIds.map((team, i) => ({ team, data: replies[i] })),
    computed_orgTotalHours: figures.totals.total,
    displayed_total: formatHoursFloor(figures.totals.total),
  };
}
