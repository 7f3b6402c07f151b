// `DetectionFields`: the folded "Detection signals" panel of the Basics
// step, where the new project declares its websites, programs and keywords.
// Open, it offers what this computer has seen and says for each entry why
// it may not work; its findings never hold the user back.
import { ChevronDown, ChevronRight } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { DetectionField } from "../detection-field";
import {
  checkRowMessage,
  fieldIssues,
  parseDeclaredList,
  type CheckResults,
  type DeclarationCheckRow,
  type DeclarationField,
  type DeclaredInput,
} from "../../../native/detection";
import { useDeclarationCheck } from "./use-declaration-check";
import type { WizardState, WizardUpdate } from "./wizard-state";

export type DetectionFieldsProps = {
  state: WizardState;
  update: WizardUpdate;
  declaredElsewhere: readonly DeclaredInput[];
};

type RawField = "declared_domains" | "declared_apps" | "declared_keywords";

const FIELDS: readonly { field: DeclarationField; raw: RawField; label: [string, string]; placeholder: string; seen: "hosts" | "apps" | null }[] = [
  { field: "domains", raw: "declared_domains", label: ["detectionDomains", "Websites"], placeholder: "app.example.com, docs.example.org", seen: "hosts" },
  { field: "apps", raw: "declared_apps", label: ["detectionApps", "Applications"], placeholder: "code, figma-linux", seen: "apps" },
  { field: "keywords", raw: "declared_keywords", label: ["detectionKeywords", "Keywords"], placeholder: "приложения, bundle", seen: null },
];

export function DetectionFields({ state, update, declaredElsewhere }: DetectionFieldsProps) {
  const { t } = useTranslation("projects");
  const open = state.show_detection;
  const draft = useMemo(
    () => ({
      domains: parseDeclaredList(state.declared_domains),
      apps: parseDeclaredList(state.declared_apps),
      keywords: parseDeclaredList(state.declared_keywords),
    }),
    [state.declared_domains, state.declared_apps, state.declared_keywords],
  );
  const untitled = t("wizardUntitled", { defaultValue: "Untitled" });
  const { places, results } = useDeclarationCheck(open, draft, () => state.name.trim() || untitled, declaredElsewhere);
  const count = draft.domains.length + draft.apps.length + draft.keywords.length;
  // A finding without words of its own shows the engine's detail as it came.
  const reason = (row: DeclarationCheckRow) => {
    const found = checkRowMessage(row);
    return "text" in found ? found.text : t(found.key, { defaultValue: found.defaultValue, ...found.values });
  };

  return (
    <section className="rounded-lg border border-border">
      <div className="flex items-center gap-2 px-3 py-2">
        <button
          type="button"
          aria-expanded={open}
          className="inline-flex items-center gap-1 text-sm font-medium text-foreground hover:text-primary"
          onClick={() => update("show_detection", !open)}
        >
          {open ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
          {t("detectionTitle", { defaultValue: "Detection signals" })}
        </button>
        <span className="text-xs text-muted-foreground">{t("wizardOptionalLabel", { defaultValue: "Optional" })}</span>
        {!open && count > 0 ? (
          <span data-testid="detection-count" className="rounded-full bg-primary/10 px-2 py-0.5 text-xs font-semibold text-primary">
            {count}
          </span>
        ) : null}
      </div>
      {open ? (
        <div className="flex flex-col gap-4 border-t border-border px-3 py-3">
          <p className="text-sm text-muted-foreground">
            {t("wizardDetectionHelp", {
              defaultValue: "Websites, apps and words that mean someone is working on this project. Leave blank if you are not sure — you can add them any time from the project itself.",
            })}
          </p>
          {FIELDS.map((f) => (
            <DetectionField
              key={f.field}
              label={t(f.label[0], { defaultValue: f.label[1] })}
              placeholder={f.placeholder}
              raw={state[f.raw]}
              entries={draft[f.field]}
              seen={f.seen ? places[f.seen] : []}
              issues={fieldIssues(results as CheckResults, f.field, draft[f.field])}
              onChange={(value) => update(f.raw, value)}
              reason={reason}
            />
          ))}
          <p className="text-xs text-muted-foreground">
            {t("detectionSeparatorHint", { defaultValue: "Separate entries with commas." })}{" "}
            {t("wizardDetectionWeightHint", { defaultValue: "Websites and apps only suggest this project; keywords can attribute time to it." })}
          </p>
        </div>
      ) : null}
    </section>
  );
}
