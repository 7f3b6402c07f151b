// `IncidentDetailModal`: where a support engineer works one incident. The
// record shown is the opener's with the freshly read one over it; a save
// shows its values at once (kept until the record comes back with another
// `updated_at`), and the lifecycle moves through the side panel's actions.
import { Shield } from "lucide-react";
import { useTranslation } from "react-i18next";

import { InlineLoadFailedAlert } from "../../../ui/blocks/inline-load-failed-alert";
import { DetailModalFrame } from "../detail/detail-modal-frame";
import { useRecordState } from "../detail/use-kept-values";
import { useSectionEditor } from "../detail/use-section-editor";
import { INCIDENT_DETAIL_TABS } from "../incident-vocabulary";
import { AiResolutionApprovalNotice } from "./ai-resolution-notice";
import { assignFields, closeBody, escalateBody, levelBody, resolveBody, statusMenuOptions } from "./detail-record";
import { AssignIncidentPanel, EscalateIncidentPanel, ResolveIncidentPanel } from "./incident-action-panels";
import { IncidentActivityTab } from "./incident-activity-tab";
import { IncidentDetailsTab } from "./incident-details-tab";
import { IncidentNotesTab } from "./incident-notes-tab";
import { IncidentResolutionTab } from "./incident-resolution-tab";
import { IncidentSidePanel } from "./incident-side-panel";
import { draftsOf, sectionSave, type IncidentSection, type SectionDrafts } from "./section-saves";
import type { InlineSections } from "./section-props";
import { useIncidentActions, type ActionPanel } from "./use-incident-actions";
import { useIncidentDetailData, useIncidentFlags, useIncidentSave, useIncidentWindowTitle } from "./use-incident-detail";

export type IncidentDetailModalProps = {
  open: boolean;
  onClose: () => void;
  incident: unknown;
  onOpenChange?: (changeId: string) => void;
  onOpenWarRoom?: (roomId: string) => void;
  canEdit?: boolean;
};

export function IncidentDetailModal(props: IncidentDetailModalProps) {
  if (!props.open || !props.incident) return null;
  return <OpenIncidentDetail {...props} />;
}

function OpenIncidentDetail({ onClose, incident, onOpenChange, onOpenWarRoom, canEdit = true }: IncidentDetailModalProps) {
  const { t } = useTranslation(["support", "common"]);
  const data = useIncidentDetailData(incident, true);
  const { id, shown, lists } = data;
  const { save, saving } = useIncidentSave(id, data.kept);
  const { me, flags } = useIncidentFlags(shown, canEdit);
  const [tab, setTab] = useRecordState<string>(id, "details");
  const [panel, setPanel] = useRecordState<ActionPanel | null>(id, null);
  const editor = useSectionEditor<IncidentSection, SectionDrafts>(id, draftsOf(shown));
  useIncidentWindowTitle(id, shown.title, shown.project_id);

  const actions = useIncidentActions({
    shown,
    canEdit,
    openRoomId: data.openRoomId,
    saving,
    onPanel: setPanel,
    onClose: () => void save(closeBody(me?.id ?? null, new Date()), { status: "closed" }),
    onOpenWarRoom,
  });
  const aiAssignee = lists.employees.some((e) => (e.id ?? e._id) === shown.assigned_to_id && e.kind === "ai");
  const noticeShown = aiAssignee && (shown.priority === "p1" || shown.priority === "p2") && shown.status !== "resolved" && !flags.finished;
  const people = { employees: lists.employees, departments: lists.departments, teams: lists.teams, roles: lists.roles };

  const sections: InlineSections = {
    shown,
    editor,
    locked: flags.sectionsLocked,
    onStart: (section) => editor.start(section, draftsOf(shown)),
    onSave: (section) => {
      const { body, shown: values } = sectionSave(section, editor.finish(), { clients: lists.clients, projects: lists.projects });
      void save(body, values);
    },
  };

  const above = (
    <>
      {data.fresh.isError ? <InlineLoadFailedAlert message={t("incidentFreshLoadFailed")} retryLabel={t("retryBtn")} onRetry={() => void data.fresh.refetch()} /> : null}
      <AiResolutionApprovalNotice incidentId={id ?? ""} shown={noticeShown} />
      {panel === "assign" ? (
        <AssignIncidentPanel
          {...people}
          employees={data.assignable}
          startId={shown.assigned_to_id ?? ""}
          meId={me?.id ?? null}
          onClose={() => setPanel(null)}
          onAssign={(picked) => {
            const { body, shown: values } = assignFields(picked, lists.employees, lists.teams);
            setPanel(null);
            void save(body, values);
          }}
        />
      ) : panel === "escalate" ? (
        <EscalateIncidentPanel
          {...people}
          level={shown.escalation_level}
          onClose={() => setPanel(null)}
          onEscalate={(target, reason) => {
            setPanel(null);
            void save(escalateBody(target, reason, shown.escalation_level), { status: "escalated" });
          }}
        />
      ) : panel === "resolve" ? (
        <ResolveIncidentPanel
          onClose={() => setPanel(null)}
          onResolve={(code, notes, rootCause) => {
            setPanel(null);
            setTab("resolution");
            void save(resolveBody(code, notes, rootCause, new Date()), { status: "resolved", resolution_notes: notes, root_cause: rootCause });
          }}
        />
      ) : null}
    </>
  );

  return (
    <DetailModalFrame
      onClose={onClose}
      icon={Shield}
      number={shown.incident_number}
      title={shown.title}
      tabs={INCIDENT_DETAIL_TABS.map((tb) => ({ id: tb.id, label: t(tb.labelKey) }))}
      activeTab={tab}
      onTabChange={setTab}
      aboveContent={above}
      side={
        <IncidentSidePanel
          shown={shown}
          flags={flags}
          canEdit={canEdit}
          actions={actions}
          statusOptions={statusMenuOptions(shown.status, canEdit)}
          employees={lists.employees}
          onStatus={(status) => void save({ status }, { status })}
          onLevel={(which, value) => void save(levelBody(which, value, shown), { [which]: value })}
        />
      }
    >
      {tab === "details" ? (
        <IncidentDetailsTab {...sections} lists={lists} contacts={data.contacts} people={people} />
      ) : tab === "notes" ? (
        <IncidentNotesTab incident={shown} canEdit={canEdit} />
      ) : tab === "activity" ? (
        <IncidentActivityTab incident={shown} />
      ) : (
        <IncidentResolutionTab {...sections} storedNotes={data.record.resolution_notes} onOpenChange={onOpenChange} />
      )}
    </DetailModalFrame>
  );
}
