// `AiAccessTab`: what the AI employee may do and through what. Its role, its
// tools, the repositories and websites it reaches, its live connections and
// its login; three columns on very wide pages, one stack otherwise.
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { useAiEmployeePermissions } from "../../../api/resources/people/ai-employees";
import { accessOf, repositoriesOf } from "../../../domains/ai-employees/access/access-record";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { AccessConnectionsSection } from "./access-connections-section";
import { AccessHostsSection } from "./access-hosts-section";
import { AccessRoleSection } from "./access-role-section";
import { AccessToolsSection } from "./access-tools-section";

export type AiAccessTabProps = {
  employeeId: string;
  employee: AiEmployee;
  canManage: boolean;
  rotateRunning: boolean;
  onRotate: () => void;
};

export function AiAccessTab({ employeeId, employee, canManage, rotateRunning, onRotate }: AiAccessTabProps) {
  const { t } = useTranslation("team");
  const permissions = usePermissions();
  const mayPickRole = canManage && permissions.isAtLeast("mLevelExecutive");
  const reply = useAiEmployeePermissions(employeeId, canManage);
  const access = canManage ? accessOf(reply.data) : null;

  return (
    <div className="grid gap-4 2xl:grid-cols-3">
      <div className="space-y-4">
        <AccessRoleSection employeeId={employeeId} employee={employee} access={access} canManage={canManage} mayPickRole={mayPickRole} />
      </div>
      <div className="space-y-4">
        <AccessToolsSection employeeId={employeeId} employee={employee} canManage={canManage} />
        <RepositoriesSection employee={employee} />
        <AccessHostsSection employeeId={employeeId} employee={employee} canManage={canManage} />
      </div>
      <div className="space-y-4">
        <AccessConnectionsSection
          employeeId={employeeId}
          name={employee.name ?? ""}
          canManage={canManage}
          rotateRunning={rotateRunning}
          onRotate={onRotate}
        />
        <SectionCard title={t("aiDetailSectionIdentity")}>
          <div className="flex items-center gap-2 text-sm">
            <span className="text-muted-foreground">{t("aiDetailFieldLoginEmail")}</span>
            <span className="font-mono text-foreground">{employee.email || "—"}</span>
          </div>
        </SectionCard>
      </div>
    </div>
  );
}

function RepositoriesSection({ employee }: { employee: AiEmployee }) {
  const { t } = useTranslation("team");
  const deciders = useAiDecidersEnabled();
  const repositories = repositoriesOf(employee);
  return (
    <SectionCard title={t("aiDetailSectionRepos")}>
      <p className="mb-2 text-sm text-muted-foreground">{t(deciders ? "aiDetailReposHelpR3" : "aiDetailReposHelp")}</p>
      {repositories.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("aiDetailNoRepos")}</p>
      ) : (
        <ul className="space-y-1">
          {repositories.map((repo) => (
            <li key={repo.full_name} className="flex flex-wrap items-baseline gap-2 text-sm">
              <span className="font-mono text-foreground">{repo.full_name}</span>
              {repo.project_name ? <span className="text-xs text-muted-foreground">{repo.project_name}</span> : null}
            </li>
          ))}
        </ul>
      )}
    </SectionCard>
  );
}
