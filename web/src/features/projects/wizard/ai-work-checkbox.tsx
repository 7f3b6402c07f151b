// The AI-work switch of a project being created: on by default for an
// internal project, off for a client project, until the user sets it. It
// only reports the new flag; the project carries it when created.
import { useId } from "react";
import { useTranslation } from "react-i18next";

export type AiWorkCheckboxProps = {
  projectType: "client" | "internal";
  value: boolean | null;
  onChange: (value: boolean) => void;
};

export function aiAllowedOnProject(projectType: string | null | undefined, value: unknown): boolean {
  return typeof value === "boolean" ? value : projectType === "internal";
}

export function AiWorkCheckbox({ projectType, value, onChange }: AiWorkCheckboxProps) {
  const { t } = useTranslation("team");
  const id = useId();
  return (
    <section className="rounded-lg border border-border p-3">
      <div className="flex items-start gap-2">
        <input
          id={id}
          type="checkbox"
          className="mt-0.5 h-4 w-4 accent-primary"
          checked={aiAllowedOnProject(projectType, value)}
          onChange={(e) => onChange(e.target.checked)}
        />
        <div className="flex flex-col gap-1">
          <label htmlFor={id} className="text-sm font-medium text-foreground">
            {t("aiWorkSwitchLabel", { defaultValue: "AI employees may work on this project" })}
          </label>
          {projectType === "client" ? (
            <p className="text-xs text-amber">{t("aiWorkClientNote", { defaultValue: "Client project: its task text may be sent to model providers in the United States." })}</p>
          ) : null}
          <p className="text-xs text-muted-foreground">{t("aiWorkDefaultNote", { defaultValue: "On by default for internal projects, off for client projects." })}</p>
        </div>
      </div>
    </section>
  );
}
