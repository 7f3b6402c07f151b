// The changes a user makes in an open conversation, each guarded against a
// second press while it runs and each keeping the view as it was on failure.
// A refused delete keeps its confirmation open with the reason inside it,
// where it is seen (a toast would sit under the confirmation).
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { serviceErrorMessage } from "../../../api/api-error";
import type { ChatMessage } from "../../../api/records/communication";
import {
  useDeleteChatMessage,
  useDeleteConversation,
  useEditChatMessage,
  useRenameConversation,
  useToggleChatReaction,
} from "../../../api/resources/communication/chat";
import { toast } from "../../../ui/toast/toast-store";

const serviceText = (error: unknown, fallback: string) => serviceErrorMessage(error, fallback, 400);

export function useConversationChanges(conversationId: string, currentTitle: string, onBack: () => void) {
  const { t } = useTranslation("chat");
  const [editingId, setEditingId] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<ChatMessage | null>(null);
  const [renaming, setRenaming] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);
  const [deleteError, setDeleteError] = useState<string | null>(null);
  const edit = useEditChatMessage();
  const remove = useDeleteChatMessage();
  const react = useToggleChatReaction();
  const rename = useRenameConversation();
  const removeConversation = useDeleteConversation();

  const saveEdit = (m: ChatMessage, text: string) => {
    const body = text.trim();
    if (!body || edit.isPending) return;
    if (body === (m.body ?? "")) {
      setEditingId(null);
      return;
    }
    edit.mutate(
      { conversationId, messageId: m._id, body },
      { onSuccess: () => setEditingId(null), onError: (error) => void toast.error(serviceText(error, t("editFailed"))) },
    );
  };
  const confirmDeleteMessage = () => {
    if (!deleting || remove.isPending) return;
    setDeleteError(null);
    remove.mutate(
      { conversationId, messageId: deleting._id },
      { onSuccess: () => setDeleting(null), onError: (error) => setDeleteError(serviceText(error, t("deleteMessageFailed"))) },
    );
  };
  const toggleReaction = (m: ChatMessage, emoji: string) => {
    if (react.isPending) return;
    react.mutate({ conversationId, messageId: m._id, emoji }, { onError: (error) => void toast.error(serviceText(error, t("reactionFailed"))) });
  };
  const saveName = (text: string) => {
    if (rename.isPending) return;
    const title = text.trim();
    if (title === currentTitle) {
      setRenaming(false);
      return;
    }
    rename.mutate({ id: conversationId, title }, { onSuccess: () => setRenaming(false), onError: () => void toast.error(t("renameFailed")) });
  };
  const deleteConversation = () => {
    if (removeConversation.isPending) return;
    setDeleteError(null);
    removeConversation.mutate(conversationId, {
      onSuccess: () => {
        setConfirmDelete(false);
        onBack();
      },
      onError: (error) => setDeleteError(serviceText(error, t("deleteConversationFailed"))),
    });
  };

  return {
    editingId,
    editPending: edit.isPending,
    startEdit: (m: ChatMessage) => setEditingId(m._id),
    cancelEdit: () => setEditingId(null),
    saveEdit,
    deleting,
    askDelete: (m: ChatMessage) => {
      setDeleteError(null);
      setDeleting(m);
    },
    cancelDelete: () => setDeleting(null),
    deleteError,
    confirmDeleteMessage,
    deletePending: remove.isPending,
    toggleReaction,
    renaming,
    startRename: () => setRenaming(true),
    cancelRename: () => setRenaming(false),
    saveName,
    renamePending: rename.isPending,
    confirmDelete,
    askDeleteConversation: () => {
      setDeleteError(null);
      setConfirmDelete(true);
    },
    cancelDeleteConversation: () => setConfirmDelete(false),
    deleteConversation,
    deleteConversationPending: removeConversation.isPending,
  };
}
