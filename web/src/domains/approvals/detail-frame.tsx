// The frame the request and transfer dialogs share: a layer over the whole
// window, a strip in the status accent along the top, a header of icon,
// chips and title, a scrolling main column and a side column of 280 px.
import { CalendarClock, type LucideIcon } from "lucide-react";
import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { Accent } from "./vocabulary";
import { cn } from "../../lib/cn";
import { buttonDanger } from "../../ui/design/recipes";
import { DialogCloseButton, DialogPanel } from "../../ui/dialogs/dialog-panel";
import { ACCENT_FILL } from "../../ui/status/accent-pill";
import { relativeTime, stampText } from "./english-time";

export type DetailFrameProps = {
  accent: Accent;
  icon: LucideIcon;
  chips: ReactNode;
  title: string;
  onClose: () => void;
  main: ReactNode;
  side: ReactNode;
};

export function DetailFrame({ accent, icon: Icon, chips, title, onClose, main, side }: DetailFrameProps) {
  const titleId = useId();
  return (
    <DialogPanel
      onClose={onClose}
      layerClassName="items-center justify-center p-4"
      labelledBy={titleId}
      className="flex max-h-[88vh] w-full max-w-[56rem] flex-col overflow-hidden"
    >
      <div aria-hidden="true" className={cn("h-1 w-full shrink-0", ACCENT_FILL[accent])} />
      <div className="flex shrink-0 items-start gap-3 border-b border-border px-5 py-4">
        <Icon aria-hidden="true" className="mt-1 h-5 w-5 shrink-0 text-muted-foreground" />
        <div className="min-w-0 flex-1">
          <div className="mb-1 flex flex-wrap items-center gap-1.5">{chips}</div>
          <h2 id={titleId} className="text-lg font-semibold break-words text-foreground">
            {title}
          </h2>
        </div>
        <DialogCloseButton onClose={onClose} />
      </div>
      <div className="flex min-h-0 flex-1 flex-col md:flex-row">
        <div className="min-h-0 min-w-0 flex-1 space-y-4 overflow-y-auto px-5 py-4">{main}</div>
        <aside className="min-h-0 shrink-0 space-y-4 overflow-y-auto border-t border-border bg-muted/20 px-4 py-4 md:w-[280px] md:border-t-0 md:border-l">
          {side}
        </aside>
      </div>
    </DialogPanel>
  );
}

export function SideSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section>
      <h3 className="mb-1.5 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{title}</h3>
      <div className="space-y-1.5">{children}</div>
    </section>
  );
}

export function Tile({ icon: Icon, label, children }: { icon: LucideIcon; label: string; children: ReactNode }) {
  return (
    <div className="flex items-start gap-2 rounded-md border border-border bg-card px-2.5 py-2">
      <Icon aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0 text-muted-foreground" />
      <div className="min-w-0">
        <div className="text-[11px] text-muted-foreground">{label}</div>
        <div className="text-sm break-words text-foreground">{children}</div>
      </div>
    </div>
  );
}

export function MonoChip({ children, title }: { children: ReactNode; title?: string }) {
  return (
    <span title={title} className="inline-flex items-center rounded-md border border-border bg-muted px-1.5 py-0.5 font-mono text-[11px] text-foreground">
      {children}
    </span>
  );
}

export function MainSection({ title, children }: { title: ReactNode; children: ReactNode }) {
  return (
    <section>
      <h3 className="mb-1.5 text-sm font-semibold text-foreground">{title}</h3>
      {children}
    </section>
  );
}

export function AmberNote({ children }: { children: ReactNode }) {
  return <p className="rounded-md border border-amber/50 bg-amber/10 px-3 py-2 text-sm text-foreground">{children}</p>;
}

// When a request was made: its time and how long ago, leading the timeline.
export function RequestedTile({ at, now }: { at: unknown; now: number }) {
  const { t } = useTranslation("approvals");
  return (
    <Tile icon={CalendarClock} label={t("requestedAtLabel")}>
      {stampText(at)}
      <div className="text-xs text-muted-foreground">{relativeTime(at, now)}</div>
    </Tile>
  );
}

// The requester's own way out of a pending request.
export function CancelRequestSection({ cancelling, onCancel }: { cancelling: boolean | undefined; onCancel: () => void }) {
  const { t } = useTranslation("approvals");
  return (
    <SideSection title={t("sectionActions")}>
      <button type="button" className={`${buttonDanger} w-full`} disabled={cancelling} onClick={onCancel}>
        {cancelling ? t("cancelling") : t("cancelRequestBtn")}
      </button>
    </SideSection>
  );
}
