// The department box: a coloured header with the name, head count and head,
// and the department's action buttons; the teams are drawn inside it. Off
// the screen, the buttons are left out.
import { useStore, type Node, type NodeProps } from "@xyflow/react";
import { memo } from "react";

import { boxShowsButtons } from "./card-detail";
import { useCardTexts } from "./card-texts";
import type { DepartmentCardData } from "./card-data";
import { OrgChartActionButton } from "./org-chart-action-button";

export type DepartmentGroupNodeType = Node<DepartmentCardData, "departmentGroup">;

export const DepartmentGroupNode = memo(function DepartmentGroupNode({ data, positionAbsoluteX, positionAbsoluteY, width, height }: NodeProps<DepartmentGroupNodeType>) {
  const t = useCardTexts();
  const { deptId, execTeamId } = data;
  const withButtons = useStore((state) => boxShowsButtons(state, { x: positionAbsoluteX, y: positionAbsoluteY, width: width ?? 0, height: height ?? 0 }));
  const shows = (action: string) => withButtons && data.actionPermissions?.[action] !== false;
  return (
    <div
      className="h-full w-full rounded-xl border-2 bg-card/40"
      style={{ borderColor: data.color }}
      data-testid="org-department-box"
      data-dept-id={deptId}
    >
      <div className="flex items-center gap-2 px-3 py-2" style={{ fontFamily: "'DM Sans', sans-serif" }}>
        <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: data.color }} />
        <span className="min-w-[3rem] shrink-[0.2] truncate text-[13px] font-bold text-foreground" title={data.label}>
          {data.label}
        </span>
        <span className="shrink-0 text-xs text-muted-foreground">{t("chart.employeesCount", { count: data.employeeCount })}</span>
        {data.headName ? (
          <span className="min-w-0 truncate text-xs text-muted-foreground" title={data.headName}>
            {`— ${data.headName}`}
          </span>
        ) : null}
        <span className="ml-auto flex shrink-0 items-center gap-1">
          {shows("edit-dept") ? <OrgChartActionButton action="edit-dept" title={t("chart.editDept")} icon="edit" deptId={deptId} /> : null}
          {execTeamId && shows("change-dept-head") ? (
            <OrgChartActionButton
              action="change-dept-head"
              title={t(data.hasDeptHead ? "chart.changeDeptHead" : "chart.setDeptHead")}
              icon="userCog"
              deptId={deptId}
              teamId={execTeamId}
            />
          ) : null}
          {shows("add-team") ? <OrgChartActionButton action="add-team" title={t("chart.addTeam")} icon="plus" deptId={deptId} /> : null}
          {shows("delete-dept") ? (
            <OrgChartActionButton action="delete-dept" title={t("chart.deleteDepartment")} icon="trash" variant="danger" deptId={deptId} />
          ) : null}
        </span>
      </div>
    </div>
  );
});
