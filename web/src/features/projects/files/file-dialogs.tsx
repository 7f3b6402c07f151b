// The small dialogs of the files tab: a folder name (new or renamed), a
// file's new base name beside its fixed extension, and the destination of
// a move.
import { Folder, Home } from "lucide-react";
import { useState, type FormEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { toast } from "../../../ui/toast/toast-store";
import { splitExtension } from "./file-kinds";
import { moveTargetBlock } from "./file-listing";
import { ROOT_PATH, type FolderNode } from "./folder-model";

export type FolderNameDialogProps = {
  title: string;
  description: string;
  initialName: string;
  submitLabel: string;
  running: boolean;
  onClose: () => void;
  // Answers whether the dialog may close.
  onSubmit: (name: string) => Promise<boolean> | boolean;
};

export function FolderNameDialog({ title, description, initialName, submitLabel, running, onClose, onSubmit }: FolderNameDialogProps) {
  const { t } = useTranslation("projects");
  const [name, setName] = useState(initialName);
  const trimmed = name.trim();
  const submit = async (event?: FormEvent) => {
    event?.preventDefault();
    if (trimmed === "" || running) return;
    if (await onSubmit(trimmed)) onClose();
  };
  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      description={description}
      size="sm"
      footer={
        <CancelAnd onCancel={onClose}>
          <button type="submit" form="folder-name-form" className={buttonPrimary} disabled={trimmed === "" || running}>
            {submitLabel}
          </button>
        </CancelAnd>
      }
    >
      <form id="folder-name-form" onSubmit={(event) => void submit(event)}>
        <input
          autoFocus
          className={field}
          value={name}
          aria-label={t("folderNamePlaceholder", { defaultValue: "Folder name" })}
          placeholder={t("folderNamePlaceholder", { defaultValue: "Folder name" })}
          onChange={(event) => setName(event.target.value)}
        />
      </form>
    </Modal>
  );
}

export type RenameFileDialogProps = {
  name: string;
  running: boolean;
  onClose: () => void;
  onSubmit: (name: string) => Promise<boolean>;
};

export function RenameFileDialog({ name, running, onClose, onSubmit }: RenameFileDialogProps) {
  const { t } = useTranslation("projects");
  const { base: initialBase, extension } = splitExtension(name);
  const [base, setBase] = useState(initialBase);
  const trimmed = base.trim();
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (trimmed === "" || running) return;
    const next = trimmed + extension;
    if (next === name) return onClose();
    if (/[/\\]/.test(trimmed)) {
      toast.error(t("fileNameNoSlashes", { defaultValue: "File name must not contain slashes" }));
      return;
    }
    if (await onSubmit(next)) onClose();
  };
  return (
    <Modal
      open
      onClose={onClose}
      title={t("renameFileTitle", { defaultValue: "Rename file" })}
      description={t("renameFileDesc", { defaultValue: "Choose a new name. The file extension stays the same." })}
      size="sm"
      footer={
        <CancelAnd onCancel={onClose}>
          <button type="submit" form="rename-file-form" className={buttonPrimary} disabled={trimmed === "" || running}>
            {t("common:save", { defaultValue: "Save" })}
          </button>
        </CancelAnd>
      }
    >
      <form id="rename-file-form" className="flex items-center gap-2" onSubmit={(event) => void submit(event)}>
        <input
          autoFocus
          className={field}
          value={base}
          aria-label={t("renameFileTitle", { defaultValue: "Rename file" })}
          onChange={(event) => setBase(event.target.value)}
        />
        {extension ? <span className="shrink-0 font-mono text-sm text-muted-foreground">{extension}</span> : null}
      </form>
    </Modal>
  );
}

export type MoveDialogProps = {
  nodes: readonly FolderNode[];
  selected: ReadonlySet<string>;
  current: string;
  running: boolean;
  onClose: () => void;
  onMove: (destination: string) => void;
};

export function MoveDialog({ nodes, selected, current, running, onClose, onMove }: MoveDialogProps) {
  const { t } = useTranslation("projects");
  const [destination, setDestination] = useState<string | null>(null);
  const blocked = (path: string) => moveTargetBlock(path, selected);
  const ready = destination !== null && blocked(destination) === null && !running;
  return (
    <Modal
      open
      onClose={onClose}
      closeOnEscape
      title={t("filesMoveTitle", { defaultValue: "Move {{count}} item(s)", count: selected.size })}
      description={t("filesMoveDesc", {
        defaultValue: "Pick a destination folder. Folders being moved and their descendants are unavailable as targets.",
      })}
      footer={
        <CancelAnd onCancel={onClose}>
          <button type="button" className={buttonPrimary} disabled={!ready} onClick={() => destination !== null && onMove(destination)}>
            {t("filesMoveHereBtn", { defaultValue: "Move here" })}
          </button>
        </CancelAnd>
      }
    >
      <ul role="listbox" aria-label={t("filesMoveTitle", { defaultValue: "Move {{count}} item(s)", count: selected.size })}>
        {nodes.map((node) => {
          const block = blocked(node.path);
          const Icon = node.path === ROOT_PATH ? Home : Folder;
          const title =
            block === "self"
              ? t("filesMoveCantSelf", { defaultValue: "Can't move into itself" })
              : block === "descendant"
                ? t("filesMoveCantDescendant", { defaultValue: "Can't move into a descendant folder" })
                : undefined;
          return (
            <li
              key={node.path}
              role="option"
              aria-selected={destination === node.path}
              aria-disabled={block !== null}
              title={title}
              data-move-target={node.path}
              style={{ paddingLeft: 8 + node.depth * 14 }}
              className={cn(
                "flex cursor-pointer items-center gap-2 rounded py-1.5 pr-2 text-sm",
                block !== null ? "cursor-not-allowed opacity-40" : destination === node.path ? "bg-primary/15 text-foreground" : "hover:bg-muted",
              )}
              onClick={() => block === null && setDestination(node.path)}
              onDoubleClick={() => {
                if (block !== null || running) return;
                setDestination(node.path);
                onMove(node.path);
              }}
            >
              <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-amber" />
              <span className="truncate">{node.path === ROOT_PATH ? t("filesRootCrumb", { defaultValue: "Project root" }) : node.name}</span>
              {node.path === current ? (
                <span className="text-xs text-muted-foreground">({t("filesMoveCurrentLabel", { defaultValue: "current" })})</span>
              ) : null}
            </li>
          );
        })}
      </ul>
    </Modal>
  );
}

// The footer of these dialogs: cancel first, then the dialog's own action.
function CancelAnd({ onCancel, children }: { onCancel: () => void; children: ReactNode }) {
  const { t } = useTranslation("projects");
  return (
    <>
      <button type="button" className={buttonSecondary} onClick={onCancel}>
        {t("common:cancel", { defaultValue: "Cancel" })}
      </button>
      {children}
    </>
  );
}
