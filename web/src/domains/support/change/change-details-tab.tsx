// The Details tab of a change: its texts, classification, affected services
// and client and project, each edited in place. Texts from the client and
// the portal are drawn as text with their line breaks.
import { Building2, FolderOpen } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { ColorDotChip } from "../incident-widgets";
import type { Choice } from "./change-options";
import type { ShownChange, TextSection } from "./change-sections";
import { DraftTextArea, LabelledField, SectionFrame, ShownText, ValueCell, type ChangeSectionsProps } from "./change-section-frame";
import { CHANGE_CATEGORIES, CHANGE_RISK_IMPACTS, entryOf } from "./change-vocabulary";

type TextSpec = { section: TextSection; titleKey: string; placeholderKey: string; emptyKey: string; tone: "plain" | "muted" | "amber" };

const DETAIL_TEXTS: readonly TextSpec[] = [
  { section: "description", titleKey: "sectionDescription", placeholderKey: "enterDescriptionPlaceholder", emptyKey: "noDescriptionProvided", tone: "muted" },
  { section: "justification", titleKey: "sectionJustification", placeholderKey: "enterJustificationPlaceholder", emptyKey: "--", tone: "plain" },
  { section: "business_impact", titleKey: "businessImpactLabel", placeholderKey: "enterBusinessImpactPlaceholder", emptyKey: "--", tone: "amber" },
];

export function TextSectionView({ spec, cr, props }: { spec: TextSpec; cr: ShownChange; props: ChangeSectionsProps }) {
  const { t } = useTranslation("support");
  const title = t(spec.titleKey);
  return (
    <SectionFrame
      section={spec.section}
      title={title}
      props={props}
      editorBody={() => <DraftTextArea label={title} value={props.editor.drafts.text} placeholder={t(spec.placeholderKey)} onChange={(text) => props.editor.update({ text })} />}
    >
      <ShownText text={cr[spec.section]} empty={spec.emptyKey === "--" ? "--" : t(spec.emptyKey)} tone={spec.tone} />
    </SectionFrame>
  );
}

export type ChangeDetailsTabProps = { cr: ShownChange; sections: ChangeSectionsProps; clients: readonly Choice[]; projects: (clientId: string) => Choice[] };

export function ChangeDetailsTab({ cr, sections, clients, projects }: ChangeDetailsTabProps) {
  const { t } = useTranslation("support");
  const d = sections.editor.drafts;
  const update = sections.editor.update;
  const levelOptions = [{ value: "", label: t("noneOption") }, ...CHANGE_RISK_IMPACTS.map((e) => ({ value: e.value, label: t(e.labelKey), dotColor: e.color }))];
  const level = (value: string) => {
    const found = entryOf(CHANGE_RISK_IMPACTS, value);
    return found ? <ColorDotChip color={found.color}>{t(found.labelKey)}</ColorDotChip> : value ? <ColorDotChip color="#78909C">{value}</ColorDotChip> : "--";
  };
  const category = entryOf(CHANGE_CATEGORIES, cr.category);
  return (
    <div className="flex flex-col gap-5">
      {DETAIL_TEXTS.map((spec) => (
        <TextSectionView key={spec.section} spec={spec} cr={cr} props={sections} />
      ))}
      <SectionFrame
        section="classification"
        title={t("sectionClassification")}
        props={sections}
        editorBody={() => (
          <div className="flex flex-wrap gap-3">
            <LabelledField label={t("categoryLabel")}>
              <Select aria-label={t("categoryLabel")} value={d.category} options={CHANGE_CATEGORIES.map((e) => ({ value: e.value, label: t(e.labelKey) }))} onChange={(category) => update({ category })} />
            </LabelledField>
            <LabelledField label={t("riskImpactLabel")}>
              <Select aria-label={t("riskImpactLabel")} value={d.risk_impact} options={levelOptions} onChange={(risk_impact) => update({ risk_impact })} />
            </LabelledField>
            <LabelledField label={t("riskLikelihoodLabel")}>
              <Select aria-label={t("riskLikelihoodLabel")} value={d.risk_likelihood} options={levelOptions} onChange={(risk_likelihood) => update({ risk_likelihood })} />
            </LabelledField>
          </div>
        )}
      >
        <div className="flex gap-3">
          <ValueCell label={t("categoryLabel")}>{category ? t(category.labelKey) : cr.category}</ValueCell>
          <ValueCell label={t("riskImpactLabel")}>{level(cr.risk_impact)}</ValueCell>
          <ValueCell label={t("riskLikelihoodLabel")}>{level(cr.risk_likelihood)}</ValueCell>
        </div>
      </SectionFrame>
      <TextSectionView spec={{ section: "risk_mitigation", titleKey: "riskMitigationLabel", placeholderKey: "enterRiskMitigationStrategyPlaceholder", emptyKey: "--", tone: "plain" }} cr={cr} props={sections} />
      <SectionFrame
        section="affected_services"
        title={t("affectedServicesLabel")}
        props={sections}
        editorBody={() => (
          <LabelledField label={t("affectedServicesLabel")} hint={t("commaseparatedListOfServicesLabel")}>
            <input className={field} value={d.services} placeholder={t("servicesExamplePlaceholder")} onChange={(e) => update({ services: e.target.value })} />
          </LabelledField>
        )}
      >
        {cr.affected_services.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("noAffectedServicesHelp")}</p>
        ) : (
          <div className="flex flex-wrap gap-1.5">
            {cr.affected_services.map((s) => (
              <span key={s} className="rounded border border-border bg-muted px-1.5 py-0.5 text-xs">{s}</span>
            ))}
          </div>
        )}
      </SectionFrame>
      <SectionFrame
        section="client_project"
        title={t("clientAndProjectHeader")}
        props={sections}
        editorBody={() => (
          <div className="flex flex-wrap gap-3">
            <LabelledField label={t("labelClient")}>
              <Select aria-label={t("labelClient")} value={d.client_id} options={[{ value: "", label: t("actionInternalNoClient") }, ...clients]} onChange={(client_id) => update({ client_id, project_id: "" })} />
            </LabelledField>
            <LabelledField label={t("labelProject")}>
              <Select aria-label={t("labelProject")} value={d.project_id} options={[{ value: "", label: t("actionNoProject") }, ...projects(d.client_id)]} onChange={(project_id) => update({ project_id })} />
            </LabelledField>
          </div>
        )}
      >
        <div className="flex gap-3">
          <ValueCell label={t("labelClient")}>
            <span className="inline-flex items-center gap-1.5">
              <Building2 aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
              <span className={cn(!cr.client_name && "text-muted-foreground")}>{cr.client_name || t("internalLabel")}</span>
            </span>
          </ValueCell>
          <ValueCell label={t("labelProject")}>
            <span className="inline-flex items-center gap-1.5">
              <FolderOpen aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
              {cr.project_name || "--"}
            </span>
          </ValueCell>
        </div>
      </SectionFrame>
    </div>
  );
}
