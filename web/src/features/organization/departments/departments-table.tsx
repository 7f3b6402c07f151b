// The departments table: sortable headers that stay visible while the rows
// scroll, one row per department with its actions menu.
import { ArrowDown, ArrowUp, ArrowUpDown } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { DEPARTMENT_PALETTE, initialsOf } from "../../../domains/organization/chart-view/card-rules";
import { createdText } from "../../../domains/organization/departments/department-export";
import type { DepartmentRow, SortKey, SortState } from "../../../domains/organization/departments/department-table";
import { cn } from "../../../lib/cn";
import { ActionsMenu, type RowAction } from "../../../ui/blocks/actions-menu";
import { focusRing } from "../../../ui/design/recipes";
import { DepartmentLevelBadge, DepartmentProductivityBar } from "./department-figures";

export type DepartmentsTableProps = {
  rows: readonly DepartmentRow[];
  sort: SortState;
  onSort: (key: SortKey) => void;
  actionsOf: (row: DepartmentRow) => RowAction[];
  headCell: (row: DepartmentRow) => ReactNode | null;
};

function SortableHeader({ label, sortKey, sort, onSort, className }: { label: string; sortKey: SortKey; sort: SortState; onSort: (key: SortKey) => void; className?: string }) {
  const on = sort.key === sortKey && sort.direction !== null;
  const Icon = on ? (sort.direction === "asc" ? ArrowUp : ArrowDown) : ArrowUpDown;
  return (
    <th scope="col" aria-sort={on ? (sort.direction === "asc" ? "ascending" : "descending") : "none"} className={cn("px-3 py-2 font-medium", className)}>
      <button type="button" onClick={() => onSort(sortKey)} className={cn(focusRing, "group inline-flex items-center gap-1 rounded-sm")}>
        {label}
        <Icon aria-hidden="true" className={cn("h-3.5 w-3.5", !on && "opacity-0 group-hover:opacity-100")} />
      </button>
    </th>
  );
}

export function DepartmentsTable({ rows, sort, onSort, actionsOf, headCell }: DepartmentsTableProps) {
  const { t } = useTranslation("organization");
  const d = (key: string) => t(`departmentsTab.${key}`);
  const header = (key: SortKey, label: string, className?: string) => <SortableHeader label={d(label)} sortKey={key} sort={sort} onSort={onSort} className={className} />;
  return (
    <div className="max-h-[calc(100vh-280px)] overflow-auto rounded-md border border-border" data-tour="org-departments-list">
      <table className="w-full min-w-[960px] text-sm">
        <thead className="sticky top-0 z-10 bg-card text-left text-xs text-muted-foreground">
          <tr className="border-b border-border">
            {header("name", "columnDepartmentHeader")}
            {header("hierarchy", "columnLevelHeader", "w-[80px] text-center")}
            {header("head", "columnHeadHeader", "w-[160px]")}
            {header("teams", "columnTeamsHeader", "w-[80px] text-center")}
            {header("members", "columnMembersHeader", "w-[80px] text-center")}
            <th scope="col" className="w-[220px] px-3 py-2 font-medium">
              {d("columnProductivityHeader")}
            </th>
            {header("created", "columnCreatedHeader", "w-[140px]")}
            <th scope="col" className="w-12 px-3 py-2">
              <span className="sr-only">{d("columnActions")}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row, index) => {
            const colour = row.department.color_code || DEPARTMENT_PALETTE[index % DEPARTMENT_PALETTE.length];
            const ai = headCell(row);
            return (
              <tr key={row.id} className="border-b border-border last:border-b-0">
                <td className="px-3 py-2">
                  <div className="flex items-center gap-2">
                    <span aria-hidden="true" className="h-3 w-3 shrink-0 rounded-sm" style={{ background: colour }} />
                    <div className="min-w-0">
                      <p className="font-medium text-foreground">{row.department.name}</p>
                      {row.department.description ? <p className="max-w-[300px] truncate text-xs text-muted-foreground">{row.department.description}</p> : null}
                    </div>
                  </div>
                </td>
                <td className="px-3 py-2 text-center">
                  <DepartmentLevelBadge depth={row.depth ?? 0} />
                </td>
                <td className="px-3 py-2">
                  {ai ??
                    (row.head ? (
                      <span className="flex items-center gap-2">
                        <span aria-hidden="true" className="flex h-6 w-6 items-center justify-center rounded-full bg-muted text-[10px] font-semibold">
                          {initialsOf(row.head) || "?"}
                        </span>
                        <span className="truncate">{row.head}</span>
                      </span>
                    ) : (
                      "—"
                    ))}
                </td>
                <td className="px-3 py-2 text-center tabular-nums">{row.teamCount}</td>
                <td className="px-3 py-2 text-center tabular-nums">{row.memberCount}</td>
                <td className="px-3 py-2">
                  <DepartmentProductivityBar hours={row.hours} />
                </td>
                <td className="px-3 py-2 text-muted-foreground">{createdText(row.department.created_at, "—")}</td>
                <td className="px-3 py-2 text-right">
                  <ActionsMenu bordered actions={() => actionsOf(row)} />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
