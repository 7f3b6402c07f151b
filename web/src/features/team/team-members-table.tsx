// The members table of the team page: member, role, presence, seniority,
// productive share and the row's menu, in the order the service sent.
// Only the rows near the visible part of the page are drawn, so a team of
// hundreds opens as fast as a screenful; the table still tells assistive
// technology how many rows it has and where each drawn one stands.
import { Fragment, memo, useMemo } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";

import { entityId, idText } from "../../api/records/identity";
import type { EmployeeProfile } from "../../api/records/people";
import { aiExecutiveTitle } from "../../domains/ai-employees/placement/ai-units";
import type { PlacementEmployee } from "../../domains/ai-employees/placement/placement-records";
import { MemberCellView, seniorityText } from "../../domains/people/team-members/member-cells";
import type { TeamMemberActivity } from "../../domains/people/team-figures/member-activity";
import { MemberProductivityBar } from "../../domains/people/team-figures/member-productivity-bar";
import { ActionsMenuButton, type RowActions } from "../../ui/blocks/actions-menu";
import { ROW_KEY_ATTRIBUTE, useRowWindow } from "../../ui/blocks/use-row-window";
import { card, chip } from "../../ui/design/recipes";
import { AiBetaChip } from "../../ui/status/ai-chips";
import { PresenceChip } from "../../ui/status/presence-badge";

export type TeamMembersTableProps = {
  members: readonly EmployeeProfile[];
  roleNames: ReadonlyMap<string, string>;
  activityOf: (member: EmployeeProfile) => TeamMemberActivity | undefined;
  // The row's entries, or a function that builds them when its menu opens.
  menuOf: (member: EmployeeProfile) => RowActions;
  aiLeadId: string | undefined;
  canViewAi: boolean;
};

const GRID = "grid grid-cols-[minmax(220px,2fr)_minmax(120px,1fr)_120px_100px_minmax(140px,1.2fr)_2.5rem] items-center gap-3";

// A first guess at a row's height before it is drawn and measured: the
// name and e-mail lines and the row's padding.
const ROW_PX = 57;

type Translate = (key: string) => string;

// Every row asks for the same few texts: each is looked up once per list.
function textsOnce(translate: Translate): Translate {
  const texts = new Map<string, string>();
  return (key) => {
    const known = texts.get(key);
    if (known !== undefined) return known;
    const text = translate(key);
    texts.set(key, text);
    return text;
  };
}

export function TeamMembersTable({ members, roleNames, activityOf, menuOf, aiLeadId, canViewAi }: TeamMembersTableProps) {
  const { t: translate } = useTranslation(["team", "common"]);
  const t = useMemo(() => textsOnce(translate), [translate]);
  const keys = useMemo(() => members.map(entityId), [members]);
  const win = useRowWindow({ keys, guessPx: ROW_PX });
  // The header is row 1, the members follow from row 2.
  return (
    <div className={`${card} overflow-x-auto`} data-tour="team-table" role="table" aria-rowcount={members.length + 1}>
      <div role="rowgroup">
        <div role="row" aria-rowindex={1} className={`${GRID} min-w-[760px] border-b border-border px-4 py-2 text-xs font-medium uppercase tracking-wide text-muted-foreground`}>
          <span role="columnheader">{t("columnMember")}</span>
          <span role="columnheader">{t("columnRole")}</span>
          <span role="columnheader">{t("columnStatus")}</span>
          <span role="columnheader">{t("columnSeniority")}</span>
          <span role="columnheader">{t("columnProductivity")}</span>
          <span role="columnheader" />
        </div>
      </div>
      <div ref={win.body} role="rowgroup" style={{ paddingTop: win.before, paddingBottom: win.after }}>
        {win.rows.map(({ index, gap }) => {
          const m = members[index] as EmployeeProfile;
          return (
            <Fragment key={keys[index]}>
              {gap ? <div aria-hidden="true" style={{ height: gap }} /> : null}
              <MemberRow
                member={m}
                rowIndex={index + 2}
                last={index === members.length - 1}
                role={roleNames.get(idText(m.role_id))}
                activity={activityOf(m)}
                menuOf={menuOf}
                isLead={aiLeadId === keys[index]}
                canViewAi={canViewAi}
                t={t}
                measure={win.row}
              />
            </Fragment>
          );
        })}
      </div>
    </div>
  );
}

type MemberRowProps = {
  member: EmployeeProfile;
  rowIndex: number;
  last: boolean;
  role: string | undefined;
  activity: TeamMemberActivity | undefined;
  menuOf: (member: EmployeeProfile) => RowActions;
  isLead: boolean;
  canViewAi: boolean;
  t: Translate;
  measure: (el: HTMLElement | null) => (() => void) | undefined;
};

const MemberRow = memo(function MemberRow({ member: m, rowIndex, last, role, activity, menuOf, isLead, canViewAi, t, measure }: MemberRowProps) {
  const isAi = m.kind === "ai";
  const id = entityId(m);
  const name = m.name?.trim() ? m.name : t("unnamedMember");
  return (
    <div
      ref={measure}
      {...{ [ROW_KEY_ATTRIBUTE]: id }}
      role="row"
      aria-rowindex={rowIndex}
      className={`${GRID} min-w-[760px] px-4 py-2.5 text-sm ${last ? "" : "border-b border-border"}`}
      data-member-id={id}
    >
      <span role="cell" className="min-w-0">
        <MemberCellView
          name={m.name}
          email={m.email}
          isAi={isAi}
          unnamed={t("unnamedMember")}
          nameSlot={
            isAi && canViewAi ? (
              <Link to={`/team/ai/${encodeURIComponent(id)}`} className="truncate font-medium text-primary hover:underline">
                {name}
              </Link>
            ) : undefined
          }
          chips={
            <>
              {isAi ? <AiBetaChip /> : null}
              {isLead ? <span className={`${chip.sm} border-primary/40 text-primary`}>{t("teamAiLeadChip")}</span> : null}
            </>
          }
        />
      </span>
      <span role="cell" className="truncate text-muted-foreground">
        {aiExecutiveTitle(m as PlacementEmployee, t) ?? role ?? "--"}
      </span>
      <span role="cell">
        <PresenceChip status={m.activity_status} employee={m} t={t} />
      </span>
      <span role="cell" className="text-muted-foreground">
        {seniorityText(m.seniority_level)}
      </span>
      <span role="cell">
        <MemberProductivityBar perf={activity} />
      </span>
      <span role="cell" className="flex justify-end">
        <ActionsMenuButton actions={menuOf(m)} label={t("common:rowActions")} />
      </span>
    </div>
  );
});
