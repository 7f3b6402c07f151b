// The frame of a support record's detail modal (an incident, a change): a
// dimmed layer that closes on a click outside the panel and on Escape; a
// header with the record's icon, number chip, title, badges and a close
// button; a main column with the tab strip, what sits above the tab's
// content (notices, action panels) and the content itself; and a side panel.
import { X, type LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../../../ui/design/recipes";
import { DialogPanel } from "../../../ui/dialogs/dialog-panel";
import { Tabs } from "../../../ui/frame/tabs";

export type DetailTab = { id: string; label: string };

export type DetailModalFrameProps = {
  onClose: () => void;
  icon: LucideIcon;
  number: string;
  title: string;
  badges?: ReactNode;
  tabs: readonly DetailTab[];
  activeTab: string;
  onTabChange: (id: string) => void;
  aboveContent?: ReactNode;
  children: ReactNode;
  side: ReactNode;
};

export function DetailModalFrame({ onClose, icon: Icon, number, title, badges, tabs, activeTab, onTabChange, aboveContent, children, side }: DetailModalFrameProps) {
  const { t } = useTranslation("common");
  const titleId = useId();
  const tabIds = useId();
  return (
    <DialogPanel onClose={onClose} layerClassName="items-center justify-center p-4" labelledBy={titleId} className="flex max-h-[92vh] min-h-0 w-full max-w-[64rem] flex-col overflow-hidden">
      <header className="flex shrink-0 items-center gap-3 border-b border-border px-5 py-3">
        <Icon aria-hidden="true" className="h-5 w-5 shrink-0 text-primary" />
        <span className="shrink-0 rounded border border-border bg-muted px-1.5 py-0.5 font-mono text-xs">{number}</span>
        <h2 id={titleId} className="min-w-0 flex-1 truncate text-base font-semibold" title={title}>
          {title}
        </h2>
        {badges ? <div className="flex shrink-0 items-center gap-2">{badges}</div> : null}
        <button type="button" className={iconButton} aria-label={t("close")} title={t("close")} onClick={onClose}>
          <X aria-hidden="true" className="h-4 w-4" />
        </button>
      </header>
      <div className="flex min-h-0 flex-1">
        <div className="flex min-w-0 flex-1 flex-col">
          <Tabs tabs={tabs} activeTab={activeTab} onTabChange={onTabChange} idPrefix={tabIds} className="px-4" />
          <div role="tabpanel" aria-labelledby={`${tabIds}-${activeTab}`} className="flex min-h-0 flex-1 flex-col gap-4 overflow-y-auto p-5">
            {aboveContent}
            {children}
          </div>
        </div>
        <aside className="flex w-[280px] shrink-0 flex-col gap-5 overflow-y-auto border-l border-border bg-muted/30 p-4">{side}</aside>
      </div>
    </DialogPanel>
  );
}
