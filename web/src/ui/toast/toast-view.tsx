// Shows the toast store's messages at the top centre of the window, or in
// the slot a screen holds for them (toast-slot.ts), newest first. Each card
// counts its duration down only while the pointer is not over it, then fades
// out and leaves the store 220 ms later, once.
import { AlertTriangle, CheckCircle2, Info, XCircle, type LucideIcon } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { SmallXButton } from "../blocks/small-x-button";
import { useToastStore, type Toast, type ToastType } from "./toast-store";
import { layer } from "../design/recipes";
import { useDialogOpen } from "../layers/use-dialog-open";
import { useToastSlot } from "./toast-slot";

const LOOK: Record<ToastType, { icon: LucideIcon; color: string }> = {
  success: { icon: CheckCircle2, color: "var(--color-productive)" },
  error: { icon: XCircle, color: "var(--color-destructive)" },
  warning: { icon: AlertTriangle, color: "var(--color-warning)" },
  info: { icon: Info, color: "var(--color-info)" },
};

export const TOAST_LEAVE_MS = 220;
const TOAST_TOP_PX = 52;
const TOAST_BOTTOM_PX = 16;

const tint = (color: string, percent: number) => `color-mix(in srgb, ${color} ${percent}%, transparent)`;

export function ToastView() {
  const toasts = useToastStore((s) => s.toasts);
  const slot = useToastSlot((s) => s.slot);
  // An open dialog's title sits where the toasts would: they move to the
  // window's bottom edge while one is open.
  const dialogOpen = useDialogOpen();
  const cards = [...toasts].reverse().map((toast) => <ToastCard key={toast.id} toast={toast} inline={slot !== null} />);
  // In a screen's slot the toasts push its content aside instead of lying
  // over its fields.
  if (slot) {
    return createPortal(
      <div aria-live="polite" className={cn("flex w-full flex-col items-center gap-2.5", toasts.length > 0 && "pb-3")}>
        {cards}
      </div>,
      slot,
    );
  }
  return (
    <div
      aria-live="polite"
      data-toast-place={dialogOpen ? "bottom" : "top"}
      className="pointer-events-none fixed left-1/2 flex w-full max-w-[420px] -translate-x-1/2 flex-col items-center gap-2.5"
      style={{ zIndex: layer.toasts, ...(dialogOpen ? { bottom: TOAST_BOTTOM_PX } : { top: TOAST_TOP_PX }) }}
    >
      {cards}
    </div>
  );
}

function ToastCard({ toast, inline }: { toast: Toast; inline: boolean }) {
  const { t } = useTranslation("common");
  const removeToast = useToastStore((s) => s.removeToast);
  const [leaving, setLeaving] = useState(false);
  const [hovered, setHovered] = useState(false);
  const remaining = useRef(toast.duration);
  const removed = useRef(false);
  const look = LOOK[toast.type] ?? LOOK.info;
  const Icon = look.icon;

  const leave = () => setLeaving(true);

  // The countdown runs only while the pointer is away; hovering banks what
  // is left.
  useEffect(() => {
    if (leaving || hovered) return;
    const started = Date.now();
    const timer = setTimeout(leave, Math.max(0, remaining.current));
    return () => {
      clearTimeout(timer);
      remaining.current -= Date.now() - started;
    };
  }, [leaving, hovered]);

  useEffect(() => {
    if (!leaving) return;
    const timer = setTimeout(() => {
      if (removed.current) return;
      removed.current = true;
      removeToast(toast.id);
    }, TOAST_LEAVE_MS);
    return () => clearTimeout(timer);
  }, [leaving, removeToast, toast.id]);

  return (
    <div
      role="alert"
      data-toast-type={toast.type}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
      className={cn(
        "pointer-events-auto relative overflow-hidden rounded-2xl border border-border bg-card/85 text-card-foreground shadow-floating backdrop-blur-md",
        inline ? "w-full max-w-[420px]" : "w-[min(92vw,420px)]",
        "motion-safe:animate-[corvane-toast-in_200ms_ease-out]",
        leaving && "opacity-0 transition-opacity duration-200",
      )}
    >
      <div className="flex items-start gap-3 p-3 pr-2">
        <span
          aria-hidden="true"
          className="flex h-9 w-9 shrink-0 items-center justify-center rounded-md border"
          style={{ color: look.color, backgroundColor: tint(look.color, 14), borderColor: tint(look.color, 35) }}
        >
          <Icon className="h-4 w-4" />
        </span>
        <div className="min-w-0 flex-1 pt-0.5 text-sm break-words">
          {toast.title ? <p className="font-semibold text-foreground">{toast.title}</p> : null}
          <p className={toast.title ? "text-muted-foreground" : "font-medium text-foreground"}>{toast.message}</p>
        </div>
        <SmallXButton label={t("dismissNotification")} onClick={leave} />
      </div>
      <span
        aria-hidden="true"
        className="absolute bottom-0 left-0 h-[3px] w-full origin-left"
        style={{
          backgroundColor: look.color,
          animation: `corvane-toast-bar ${toast.duration}ms linear forwards`,
          animationPlayState: hovered || leaving ? "paused" : "running",
        }}
      />
    </div>
  );
}
