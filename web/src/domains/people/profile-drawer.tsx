// `ProfileDrawer`: the signed-in employee's own record at the right edge of
// the window over a dimmed page: a head with avatar, name, department, number
// and status, and four tabs. Contact, personal details, address, emergency
// contact, skills and languages are edited inline, one field per save.
import { X } from "lucide-react";
import { Suspense, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Award, EmployeeProfile } from "../../api/records/people";
import { useAwards } from "../../api/resources/people/awards";
import { useEmployee } from "../../api/resources/people/organisation";
import { listOf } from "../../api/resources/rest-resource";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { iconButton } from "../../ui/design/recipes";
import { DialogLayer } from "../../ui/dialogs/dialog-layer";
import { Tabs } from "../../ui/frame/tabs";
import { ActivityDot, Avatar, systemLabel, usePeopleLookups } from "./people-parts";
import { avatarOf, awardBelongsTo, employeeName, statusOf } from "./people-rules";
import { AchievementsTab, OverviewTab, PersonalTab, WorkTab } from "./profile-tabs";
import { useProfileSave } from "./use-profile-save";

export type ProfileDrawerProps = { open: boolean; onClose: () => void };

const TABS = ["overview", "work", "personal", "achievements"] as const;
type ProfileTab = (typeof TABS)[number];
const TAB_KEYS: Readonly<Record<ProfileTab, string>> = {
  overview: "profileTabOverview",
  work: "profileTabWork",
  personal: "profileTabPersonal",
  achievements: "profileTabAchievements",
};

export function ProfileDrawer({ open, onClose }: ProfileDrawerProps) {
  if (!open) return null;
  return (
    <Suspense fallback={null}>
      <OpenDrawer onClose={onClose} />
    </Suspense>
  );
}

function OpenDrawer({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation(["team", "common", "awards"]);
  const copy = useAuthStore((s) => s.employee);
  const id = copy?.id ?? "";
  const { data } = useEmployee(id);
  const awardsReply = useAwards();
  const lookups = usePeopleLookups();
  const save = useProfileSave(id);
  const [tab, setTab] = useState<ProfileTab>("overview");

  // The session's copy stands in until the full record has arrived.
  const employee: EmployeeProfile = (data as EmployeeProfile | undefined) ?? { id, name: copy?.name, email: copy?.email };
  const awards = useMemo(
    () => listOf<Award>(awardsReply.data).filter((a) => awardBelongsTo(a, entityId(employee) || id)),
    [awardsReply.data, employee, id],
  );
  const name = employeeName(employee) || copy?.name || "";
  const status = statusOf(employee.status);
  const department = lookups.departmentName(employee.department_id);

  return (
    <DialogLayer onClose={onClose} className="justify-end">
      {(panelRef) => (
        <aside
          ref={panelRef}
          role="dialog"
          aria-modal="true"
          aria-label={name || t("profileTitle")}
          tabIndex={-1}
          className="flex h-full w-full max-w-[480px] flex-col border-l border-border bg-card text-card-foreground shadow-floating outline-none"
        >
          <header className="flex items-start gap-3 border-b border-border px-5 py-4">
            <Avatar name={name} url={avatarOf(employee)} size="lg" />
            <div className="min-w-0 flex-1">
              <h2 className="truncate text-lg font-semibold">{name || "—"}</h2>
              {employee.job_title ? <p className="truncate text-sm text-muted-foreground">{employee.job_title}</p> : null}
              <p className="flex flex-wrap items-center gap-x-2 gap-y-0.5 text-xs text-muted-foreground">
                {department ? <span>{department}</span> : null}
                {employee.employee_number !== undefined && employee.employee_number !== "" ? <span>#{employee.employee_number}</span> : null}
                {status.active ? <ActivityDot activity={employee.activity_status} /> : <span>{systemLabel(status.code, "status")}</span>}
              </p>
              {awards.length > 0 ? <p className="mt-1 text-xs font-medium text-primary">{t("profileAwardsCount", { count: awards.length })}</p> : null}
            </div>
            <button type="button" className={iconButton} aria-label={t("common:close")} onClick={onClose}>
              <X aria-hidden="true" className="h-4 w-4" />
            </button>
          </header>
          <Tabs
            className="px-3"
            tabs={TABS.map((id) => ({ id, label: t(TAB_KEYS[id]) }))}
            activeTab={tab}
            onTabChange={(next) => setTab(next as ProfileTab)}
          />
          <div className={cn("flex min-h-0 flex-1 flex-col gap-6 overflow-y-auto px-5 py-4")} role="tabpanel">
            {tab === "overview" ? <OverviewTab employee={employee} lookups={lookups} save={save} /> : null}
            {tab === "work" ? <WorkTab employee={employee} /> : null}
            {tab === "personal" ? <PersonalTab employee={employee} save={save} /> : null}
            {tab === "achievements" ? <AchievementsTab employee={employee} awards={awards} save={save} /> : null}
          </div>
        </aside>
      )}
    </DialogLayer>
  );
}
