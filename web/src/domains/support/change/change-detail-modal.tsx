// `ChangeRequestDetailModal`: one change request run through its whole
// life in the shared support detail frame. The opener's row is overlaid with
// the fetched record; every save shows its values at once (kept values) and
// sends one PATCH with only the fields it changes.
import { FileText } from "lucide-react";
import { useCallback, useEffect, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useChangeRequest, useUpdateChangeRequest } from "../../../api/resources/clients/support";
import { useCreateWarRoom, useWarRooms } from "../../../api/resources/clients/war-rooms";
import { errorMessage } from "../../../api/api-error";
import { useAuthStore } from "../../../stores/auth-store";
import { useWindowTitleStore } from "../../../stores/window-title/window-title-store";
import { toast } from "../../../ui/toast/toast-store";
import { DetailModalFrame } from "../detail/detail-modal-frame";
import { useDetailSave } from "../detail/use-detail-save";
import { useKeptValues, useRecordState } from "../detail/use-kept-values";
import { useSectionEditor } from "../detail/use-section-editor";
import { recordsOf } from "../incident-record";
import { ChangeActivityTab } from "./change-activity-tab";
import { ChangeDetailsTab } from "./change-details-tab";
import { mergeChangeRecord } from "./change-lifecycle";
import { ChangeNotesTab } from "./change-notes-tab";
import { ApproveChangePanel, CompleteChangePanel, ReassignChangePanel, RejectChangePanel, SubmitChecklistPanel } from "./change-panels";
import { ChangePlanningTab } from "./change-planning-tab";
import type { SupportChangeRequest } from "./change-record";
import { draftsFor, EMPTY_DRAFTS, sectionSave, type ChangeSection, type SectionDrafts } from "./change-sections";
import type { ChangeSectionsProps } from "./change-section-frame";
import { ChangeSidePanel } from "./change-side-panel";
import { CHANGE_DETAIL_TABS, isFinalChangeStatus, type ChangeDetailTab } from "./change-vocabulary";
import { useChangeActions } from "./use-change-actions";
import { useChangeLookups } from "./use-change-lookups";

export type ChangeRequestDetailModalProps = {
  open: boolean;
  onClose: () => void;
  changeRequest: SupportChangeRequest | null;
  onOpenIncident?: (incidentId: string) => void;
  onOpenWarRoom?: (roomId: string) => void;
  canEdit?: boolean;
};

export function ChangeRequestDetailModal({ open, changeRequest, ...rest }: ChangeRequestDetailModalProps) {
  if (!open || !changeRequest) return null;
  return <OpenChangeModal changeRequest={changeRequest} {...rest} />;
}

type OpenProps = Omit<ChangeRequestDetailModalProps, "open" | "changeRequest"> & { changeRequest: SupportChangeRequest };

function OpenChangeModal({ changeRequest, onClose, onOpenIncident, onOpenWarRoom, canEdit = true }: OpenProps) {
  const { t } = useTranslation(["support", "approvals"]);
  const id = changeRequest.id || null;
  const fetched = useChangeRequest(id);
  const record = useMemo(() => mergeChangeRecord(changeRequest, fetched.data), [changeRequest, fetched.data]);
  const kept = useKeptValues<SupportChangeRequest>(record, id, record.updated_at);
  const cr = kept.shown;
  const me = useAuthStore((s) => s.employee);
  const meId = me?.id ? String(me.id) : "";
  const lookups = useChangeLookups();
  const [tab, setTab] = useRecordState<ChangeDetailTab>(id, "details");
  const editor = useSectionEditor<ChangeSection, SectionDrafts>(id, EMPTY_DRAFTS);

  const update = useUpdateChangeRequest();
  const send = useCallback((body: Record<string, unknown>) => update.mutateAsync({ id: id ?? "", data: body }), [update, id]);
  const save = useDetailSave(send, kept, { saved: t("changeRequestUpdatedToast"), failed: t("failedToUpdateChangeRequestToast") });

  const mine = Boolean(meId) && (meId === cr.created_by || meId === cr.implementer_id);
  const isFinal = isFinalChangeStatus(cr.status) || (!canEdit && !mine);

  // The window title and the native side's context name the open change.
  useEffect(() => {
    if (!id || !cr.title) return;
    const key = `change:${id}`;
    useWindowTitleStore.getState().pushEntity(key, { type: "change", id, label: cr.title, projectId: cr.project_id });
    return () => useWindowTitleStore.getState().popEntity(key);
  }, [id, cr.title, cr.project_id]);

  const rooms = useWarRooms({ subject_type: "change_request", subject_id: id ?? "", status: "open" }, Boolean(id));
  const room = recordsOf(rooms.data)[0] as { id?: string; _id?: string } | undefined;
  const roomId = room ? String(room.id ?? room._id ?? "") : "";
  const createRoom = useCreateWarRoom();
  const onWarRoom = () => {
    if (roomId) return onOpenWarRoom?.(roomId);
    createRoom.mutate(
      { title: cr.title, subject_type: "change_request", subject_id: String(id) },
      {
        onSuccess: (answer) => {
          toast.success(t("warRoomOpenedToast"));
          const made = answer && typeof answer === "object" ? (answer as { id?: unknown; _id?: unknown }) : {};
          const madeId = made.id ?? made._id;
          if (madeId) onOpenWarRoom?.(String(madeId));
        },
        onError: (error) => toast.error(errorMessage(error, t("warRoomOpenFailed"))),
      },
    );
  };

  const life = useChangeActions({ cr, save, me: me ? { id: meId, name: String(me.name ?? "") } : null, hasOpenRoom: Boolean(roomId), creatingRoom: createRoom.isPending, onWarRoom, employees: lookups.employees, teams: lookups.teams });

  const sections: ChangeSectionsProps = {
    editor,
    isFinal,
    actualEditable: canEdit || mine,
    onEdit: (section) => editor.start(section, draftsFor(section, cr)),
    onSave: (section) => {
      const result = sectionSave(section, editor.drafts, { clients: lookups.clients, projects: lookups.projectsFor(editor.drafts.client_id) });
      if (!result.ok) {
        toast.error(t(result.errorKey, result.values));
        return;
      }
      editor.finish();
      void save(result.body, result.shown);
    },
  };

  const close = () => life.setPanel(null);
  const panel =
    life.panel === "approve" ? <ApproveChangePanel clientName={cr.client_name} onClose={close} onApprove={life.handlers.approve} />
    : life.panel === "reject" ? <RejectChangePanel clientName={cr.client_name} onClose={close} onReject={life.handlers.reject} />
    : life.panel === "complete" ? <CompleteChangePanel actualStartIso={cr.actual_start_date} onClose={close} onComplete={life.handlers.complete} />
    : life.panel === "reassign" ? (
      <ReassignChangePanel
        implementerId={cr.implementer_id ?? ""}
        employees={lookups.candidates(cr)}
        departments={lookups.departments}
        teams={lookups.teams}
        roles={lookups.roles}
        currentEmployee={meId ? { id: meId } : null}
        onClose={close}
        onReassign={life.handlers.reassign}
      />
    )
    : life.panel === "checklist" ? <SubmitChecklistPanel missing={life.missing} onClose={close} />
    : null;

  return (
    <DetailModalFrame
      onClose={onClose}
      icon={FileText}
      number={cr.change_number}
      title={cr.title}
      tabs={CHANGE_DETAIL_TABS.map((x) => ({ id: x.id, label: t(x.labelKey) }))}
      activeTab={tab}
      onTabChange={(next) => setTab(next as ChangeDetailTab)}
      aboveContent={panel}
      side={
        <ChangeSidePanel
          cr={cr}
          actions={canEdit ? life.actions : null}
          isFinal={isFinal}
          isAi={lookups.isAi}
          onType={(type) => void save({ type }, { type })}
          onRisk={(risk_level) => void save({ risk_level }, { risk_level })}
          onOpenIncident={onOpenIncident}
        />
      }
    >
      {tab === "details" ? <ChangeDetailsTab cr={cr} sections={sections} clients={lookups.clients} projects={lookups.projectsFor} />
        : tab === "planning" ? <ChangePlanningTab cr={cr} sections={sections} />
        : tab === "notes" ? <ChangeNotesTab cr={cr} canEdit={canEdit} />
        : <ChangeActivityTab cr={cr} />}
    </DetailModalFrame>
  );
}
