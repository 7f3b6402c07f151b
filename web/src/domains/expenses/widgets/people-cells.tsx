// Small cells of the expense lists: a row's projects (the first name and
// "+N", the whole list on a click) and the employee who holds or claimed it
// (initials and name, their department, team and role on hover).
import { Folder } from "lucide-react";

import { cn } from "../../../lib/cn";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { focusRing } from "../../../ui/design/recipes";
import { MenuButton } from "../../../ui/layers/menu-button";
import { InitialsCircle } from "../../../ui/selects/field-trigger";
import { leadingInitials } from "../../../ui/selects/initials";

export function ProjectListPopover({ projects }: { projects: readonly string[] }) {
  const [first] = projects;
  return (
    <MenuButton
      isolated
      className={cn(focusRing, "inline-flex max-w-full items-center gap-1.5 rounded text-left text-sm text-foreground")}
      trigger={
        <>
          <span className="truncate">{first}</span>
          <span className="shrink-0 rounded-full border border-border bg-muted px-1.5 text-[10px] font-semibold">+{projects.length - 1}</span>
        </>
      }
      menuStyle={{ width: 220 }}
      place={(trigger) => ({ top: trigger.bottom + 4, left: trigger.left })}
    >
      {() => (
        <div className="p-1">
          <p className="px-2 pb-1 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">Projects ({projects.length})</p>
          <ul className="max-h-[200px] overflow-y-auto">
            {projects.map((name, i) => (
              <li key={`${name}-${i}`} className="flex items-center gap-2 px-2 py-1 text-sm">
                <Folder aria-hidden="true" className="h-3.5 w-3.5 shrink-0 text-muted-foreground" />
                <span className="truncate">{name}</span>
              </li>
            ))}
          </ul>
        </div>
      )}
    </MenuButton>
  );
}

export function ProjectsCell({ names }: { names: readonly string[] }) {
  if (names.length > 1) return <ProjectListPopover projects={names} />;
  return <span className="truncate">{names[0] ?? "—"}</span>;
}

export type EmployeeChipProps = { name: string; email?: string; department?: string; team?: string; role?: string; labels: { dept: string; team: string; role: string } };

export function EmployeeChip({ name, email, department, team, role, labels }: EmployeeChipProps) {
  if (!name) return <span>—</span>;
  const card = (
    <div className="flex flex-col gap-1 text-xs">
      <span className="flex items-center gap-2">
        <span className="inline-flex h-8 w-8 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">{leadingInitials(name)}</span>
        <span className="font-semibold">{name}</span>
      </span>
      {email ? <span className="text-muted-foreground">{email}</span> : null}
      {department || team || role ? (
        <>
          <span>{labels.dept}: {department || "—"}</span>
          <span>{labels.team}: {team || "—"}</span>
          <span>{labels.role}: {role || "—"}</span>
        </>
      ) : null}
    </div>
  );
  return (
    <Tooltip content={card} maxWidth={250} variant="rich">
      <span className="inline-flex max-w-full items-center gap-2">
        <InitialsCircle text={leadingInitials(name)} />
        <span className="truncate text-sm">{name}</span>
      </span>
    </Tooltip>
  );
}
