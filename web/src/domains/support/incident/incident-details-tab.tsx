// The Details tab: the incident's description, classification, affected
// services, linked monitors, reporter, and client and project, each edited
// in place. Text from clients is drawn as text with its line breaks.
import { useTranslation } from "react-i18next";

import { FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { INCIDENT_CATEGORIES, vocabularyLabel } from "../incident-vocabulary";
import { EditableSectionHeader, InlineSaveBar } from "../incident-widgets";
import { ClientProjectSection, type ClientProjectLists } from "./client-project-section";
import { LinkedMonitors } from "./linked-monitors";
import { ReporterSection, type ReporterSectionProps } from "./reporter-section";
import { INFO_CARD_CLASS, TEXT_AREA_CLASS, TEXT_FIELD_CLASS, type InlineSections } from "./section-props";

export type IncidentDetailsTabProps = InlineSections & { lists: ClientProjectLists } & Pick<ReporterSectionProps, "contacts" | "people">;

function DescriptionSection({ shown, editor, locked, onStart, onSave }: InlineSections) {
  const { t } = useTranslation("support");
  const editing = editor.editing === "description";
  return (
    <section className="flex flex-col gap-2">
      <EditableSectionHeader isClosed={locked} isEditing={editing} onEdit={() => onStart("description")}>
        {t("description")}
      </EditableSectionHeader>
      {editing ? (
        <>
          <textarea aria-label={t("description")} className={TEXT_AREA_CLASS} value={editor.drafts.description} onChange={(e) => editor.update({ description: e.target.value })} />
          <InlineSaveBar onSave={() => onSave("description")} onCancel={editor.cancel} />
        </>
      ) : shown.description ? (
        <p data-incident-description="" className="whitespace-pre-wrap break-words text-sm">
          {shown.description}
        </p>
      ) : (
        <p className="text-sm text-muted-foreground">{t("noDescriptionProvided")}</p>
      )}
    </section>
  );
}

function ClassificationSection({ shown, editor, locked, onStart, onSave }: InlineSections) {
  const { t } = useTranslation("support");
  const editing = editor.editing === "classification";
  return (
    <section className="flex flex-col gap-2">
      <EditableSectionHeader isClosed={locked} isEditing={editing} onEdit={() => onStart("classification")}>
        {t("classification")}
      </EditableSectionHeader>
      {editing ? (
        <>
          <div className="grid grid-cols-2 gap-3">
            <Select
              aria-label={t("category")}
              value={editor.drafts.category}
              options={INCIDENT_CATEGORIES.map((c) => ({ value: c.value, label: t(c.labelKey) }))}
              onChange={(category) => editor.update({ category })}
            />
            <input aria-label={t("subcategory")} className={TEXT_FIELD_CLASS} value={editor.drafts.subcategory} placeholder={t("subcategoryPlaceholder")} onChange={(e) => editor.update({ subcategory: e.target.value })} />
          </div>
          <InlineSaveBar onSave={() => onSave("classification")} onCancel={editor.cancel} />
        </>
      ) : (
        <div className="grid grid-cols-2 gap-3">
          <div className={INFO_CARD_CLASS}>
            <span className={FIELD_LABEL_CLASS}>{t("category")}</span>
            <span className="text-sm">{vocabularyLabel(INCIDENT_CATEGORIES, shown.category, t).label}</span>
          </div>
          <div className={INFO_CARD_CLASS}>
            <span className={FIELD_LABEL_CLASS}>{t("subcategory")}</span>
            <span className="text-sm">{shown.subcategory || "--"}</span>
          </div>
        </div>
      )}
    </section>
  );
}

function ServicesSection({ shown, editor, locked, onStart, onSave }: InlineSections) {
  const { t } = useTranslation("support");
  const editing = editor.editing === "services";
  return (
    <section className="flex flex-col gap-2">
      <EditableSectionHeader isClosed={locked} isEditing={editing} onEdit={() => onStart("services")}>
        {t("affectedServicesHeader")}
      </EditableSectionHeader>
      {editing ? (
        <>
          <input aria-label={t("affectedServicesHeader")} className={TEXT_FIELD_CLASS} value={editor.drafts.services} placeholder={t("service1Service2Placeholder")} onChange={(e) => editor.update({ services: e.target.value })} />
          <p className="text-xs text-muted-foreground">{t("commaseparatedLabel")}</p>
          <InlineSaveBar onSave={() => onSave("services")} onCancel={editor.cancel} />
        </>
      ) : shown.affected_services.length > 0 ? (
        <div className="flex flex-wrap gap-1.5">
          {shown.affected_services.map((s, at) => (
            <span key={`${s}-${at}`} data-service="" className="rounded-md border border-border bg-muted px-2 py-0.5 text-xs">
              {s}
            </span>
          ))}
        </div>
      ) : (
        <p className="text-sm text-muted-foreground">{t("noAffectedServicesHelp")}</p>
      )}
    </section>
  );
}

export function IncidentDetailsTab(props: IncidentDetailsTabProps) {
  const { shown } = props;
  return (
    <div className="flex flex-col gap-5">
      <DescriptionSection {...props} />
      <ClassificationSection {...props} />
      <ServicesSection {...props} />
      {shown.project_id && shown.monitor_keys.length > 0 ? <LinkedMonitors projectId={shown.project_id} keys={shown.monitor_keys} /> : null}
      <ReporterSection {...props} />
      <ClientProjectSection {...props} />
    </div>
  );
}
