// The internal projects a new AI support engineer covers: all ticked at
// first, with a line that ticks or unticks them all when there are several.
import { useTranslation } from "react-i18next";

import type { AiSupportProject } from "../../../api/records/ai-employees";
import { idOf } from "../placement/placement-records";

export type AiSupportProjectsPickerProps = {
  projects: readonly AiSupportProject[];
  unticked: ReadonlySet<string>;
  onChange: (unticked: ReadonlySet<string>) => void;
};

export function AiSupportProjectsPicker({ projects, unticked, onChange }: AiSupportProjectsPickerProps) {
  const { t } = useTranslation("team");
  const toggle = (id: string) => {
    const next = new Set(unticked);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    onChange(next);
  };
  const allTicked = unticked.size === 0;
  return (
    <fieldset className="flex flex-col gap-1.5">
      <legend className="text-sm font-medium text-foreground">{t("aiSupportProjectsTitle")}</legend>
      <p className="text-xs text-muted-foreground">{t("aiSupportProjectsHint")}</p>
      {projects.length === 0 ? <p className="text-sm text-muted-foreground">{t("aiSupportProjectsEmpty")}</p> : null}
      {projects.length > 1 ? (
        <label className="flex items-center gap-2 text-sm font-medium">
          <input type="checkbox" checked={allTicked} onChange={() => onChange(allTicked ? new Set(projects.map(idOf)) : new Set())} />
          {t("aiSelectAll")}
        </label>
      ) : null}
      {projects.map((p) => (
        <label key={idOf(p)} className="flex items-center gap-2 text-sm">
          <input type="checkbox" checked={!unticked.has(idOf(p))} onChange={() => toggle(idOf(p))} />
          <span className="text-foreground">{p.name ?? idOf(p)}</span>
          {p.code ? <span className="font-mono text-xs text-muted-foreground">{p.code}</span> : null}
        </label>
      ))}
    </fieldset>
  );
}
