// The bar's attribution chip: the task the time is filed to, a suggestion, a
// challenged pin or nothing (chip-view.ts decides which), with an icon that
// breathes and turns while the monitor is still deciding. Its width never
// changes while thinking. A click opens or closes the task panel.
import { AppWindow, CircleDashed, CircleHelp, Pin, Target, type LucideIcon } from "lucide-react";

import { cn } from "../../lib/cn";
import { TIMER_BAR_TOKENS } from "../../domains/time/timer-bar/bar-style";
import type { ChipIcon, ChipView } from "./chip-view";
import "./timer-bar.css";

const ICONS: Record<ChipIcon, LucideIcon> = {
  question: CircleHelp,
  pin: Pin,
  app: AppWindow,
  target: Target,
  dashed: CircleDashed,
};

export function AttributionChip({ view, thinking, open, onClick }: { view: ChipView; thinking: boolean; open: boolean; onClick: () => void }) {
  const Icon = ICONS[view.icon];
  return (
    <button
      type="button"
      title={view.title}
      aria-label={view.label ?? view.title}
      aria-expanded={open}
      aria-haspopup="dialog"
      data-chip={view.kind}
      onClick={onClick}
      className="flex h-[40px] max-w-[140px] items-center gap-1.5 px-1 outline-none hover:bg-hover focus-visible:bg-hover"
    >
      <Icon
        aria-hidden="true"
        className={cn("h-3 w-3 shrink-0", thinking && "corvane-chip-thinking")}
        style={{ color: view.color ?? TIMER_BAR_TOKENS.icon, opacity: thinking ? undefined : view.dimmed ? 0.55 : 1 }}
      />
      {view.label ? (
        <span className="max-w-[96px] truncate text-[10px] font-medium" style={{ color: TIMER_BAR_TOKENS.timerText }}>
          {view.label}
        </span>
      ) : null}
    </button>
  );
}
