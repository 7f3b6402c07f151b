// The repository choice of a project being created: link one the App can
// see, name a new one, or none. Nothing is sent before the project exists;
// `useApplyWizardRepository` applies the choice afterwards.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useGithubInstallations } from "../../../api/resources/integrations/github";
import { buttonSecondary } from "../../../ui/design/recipes";
import { RepositoryPicker } from "../repositories/repository-picker";
import { cn } from "../../../lib/cn";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import type { RepositoryChoice, WizardProjectType } from "./wizard-state";

export type WizardRepositoryFieldProps = {
  projectType: WizardProjectType | null;
  value: RepositoryChoice | null;
  onChange: (choice: RepositoryChoice | null) => void;
};

export function WizardRepositoryField({ projectType, value, onChange }: WizardRepositoryFieldProps) {
  const mayEdit = usePermissions().hasEditAny("projects.details");
  if (!mayEdit || projectType === null || projectType === "proposal") return null;
  return <RepositoryChoiceCard value={value} onChange={onChange} />;
}

function RepositoryChoiceCard({ value, onChange }: Omit<WizardRepositoryFieldProps, "projectType">) {
  const { t } = useTranslation("team");
  const installations = useGithubInstallations();
  const [open, setOpen] = useState(false);
  if (installations.isLoading || installations.isError) return null;
  const live = (installations.data ?? []).filter((i) => !i.uninstalled);
  if (live.length === 0) return <p className="text-xs text-muted-foreground">{t("reposWizardConnectHint")}</p>;

  const describe = () => {
    if (!value) return t("reposWizardNone");
    if (value.kind === "link") return t("reposWizardLink", { name: value.full_name });
    const login = live.find((i) => String(i.installation_id) === value.installation_id)?.account_login;
    const name = login ? `${login}/${value.name}` : value.name;
    return value.private ? t("reposWizardCreatePrivate", { name }) : t("reposWizardCreatePublic", { name });
  };

  return (
    <section className="flex flex-col gap-2 rounded-lg border border-border p-3" aria-label={t("reposWizardLabel")}>
      <div className="flex flex-wrap items-center gap-2">
        <div className="min-w-0 flex-1">
          <p className="text-sm font-medium text-foreground">{t("reposWizardLabel")}</p>
          <p className="text-xs text-muted-foreground">{describe()}</p>
        </div>
        <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={() => setOpen((o) => !o)}>
          {open ? t("common:cancel") : value ? t("reposWizardChange") : t("reposWizardChoose")}
        </button>
        {value && !open ? (
          <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={() => onChange(null)}>
            {t("reposWizardRemove")}
          </button>
        ) : null}
      </div>
      {open ? (
        <RepositoryPicker
          linked={value?.kind === "link" ? [{ repository_id: value.repository_id }] : []}
          busy={false}
          onLink={(installation_id, repository_id, full_name) => {
            onChange({ kind: "link", installation_id, repository_id, full_name });
            setOpen(false);
          }}
          onCreate={(installation_id, name, isPrivate, description) => {
            onChange({ kind: "create", installation_id, name, private: isPrivate, description: description ?? "" });
            setOpen(false);
          }}
        />
      ) : null}
    </section>
  );
}
