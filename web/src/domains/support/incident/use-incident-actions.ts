// The incident detail's lifecycle actions as side-panel buttons, and the
// war-room action: go to the open room, or create one and go to it.
import { ArrowUpRight, CheckCircle2, Siren, UserPlus, XCircle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import { useCreateWarRoom } from "../../../api/resources/clients/war-rooms";
import { toast } from "../../../ui/toast/toast-store";
import type { LifecycleAction } from "../detail/lifecycle-action-bar";
import { incidentActions, type DetailIncident, type IncidentActionKey } from "./detail-record";

export type ActionPanel = "assign" | "escalate" | "resolve";

export type IncidentActionsInput = {
  shown: DetailIncident;
  canEdit: boolean;
  openRoomId: string | null;
  saving: boolean;
  onPanel: (panel: ActionPanel) => void;
  onClose: () => void;
  onOpenWarRoom?: (roomId: string) => void;
};

export function useIncidentActions({ shown, canEdit, openRoomId, saving, onPanel, onClose, onOpenWarRoom }: IncidentActionsInput): LifecycleAction[] {
  const { t } = useTranslation("support");
  const createRoom = useCreateWarRoom();
  const warRoom = () => {
    if (openRoomId) {
      onOpenWarRoom?.(openRoomId);
      return;
    }
    createRoom.mutate(
      { title: shown.title, subject_type: "incident", subject_id: shown.id },
      {
        onSuccess: (room) => {
          toast.success(t("warRoomOpenedToast"));
          const roomId = entityId(room);
          if (roomId) onOpenWarRoom?.(roomId);
        },
        onError: (error) => toast.error(errorMessage(error, t("warRoomOpenFailed"))),
      },
    );
  };
  const build: Record<IncidentActionKey, () => LifecycleAction> = {
    warRoom: () => ({ key: "warRoom", label: t(openRoomId ? "goToWarRoomBtn" : "openWarRoomBtn"), icon: Siren, tone: "primary", onClick: warRoom, disabled: !openRoomId && createRoom.isPending }),
    assign: () => ({ key: "assign", label: t("assignReassignBtn"), icon: UserPlus, onClick: () => onPanel("assign") }),
    escalate: () => ({ key: "escalate", label: t("escalateBtn"), icon: ArrowUpRight, tone: "danger", onClick: () => onPanel("escalate") }),
    resolve: () => ({ key: "resolve", label: t("resolveBtn"), icon: CheckCircle2, tone: "success", onClick: () => onPanel("resolve") }),
    close: () => ({ key: "close", label: t("closeIncidentBtn"), icon: XCircle, onClick: onClose, disabled: saving }),
  };
  return incidentActions(shown.status, canEdit, openRoomId !== null).map((key) => build[key]());
}
