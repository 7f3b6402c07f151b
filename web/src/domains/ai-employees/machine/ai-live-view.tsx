// The live view section: the status strip, then for a manager the framed
// desktop of the AI employee's machine with its countdown, or why it is not
// shown.
import { Eye, MonitorOff, MonitorX, ShieldOff } from "lucide-react";
import { useRef } from "react";
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { cn } from "../../../lib/cn";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonSecondary } from "../../../ui/design/recipes";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { AiSessionStrip } from "./ai-session-strip";
import { COUNTDOWN_WARNING_SECONDS, formatCountdown } from "./machine-rules";
import type { LiveView } from "./use-live-view";

export type AiLiveViewSectionProps = {
  employeeId: string;
  employee: AiEmployee;
  canManage: boolean;
  offboarded: boolean;
  view: LiveView;
  className?: string;
};

export function AiLiveViewSection({ employeeId, employee, canManage, offboarded, view, className }: AiLiveViewSectionProps) {
  const { t } = useTranslation("team");
  const frame = useRef<HTMLIFrameElement>(null);
  const fullScreen = () => {
    void frame.current?.requestFullscreen?.().catch(() => undefined);
  };
  const actions =
    canManage && !view.problem ? (
      <>
        {view.link ? (
          <button type="button" className={cn(buttonSecondary, "px-3 py-1.5")} onClick={fullScreen}>
            {t("aiDetailFullScreen")}
          </button>
        ) : null}
        <button type="button" className={cn(buttonSecondary, "px-3 py-1.5")} disabled={view.requesting} onClick={view.request}>
          {view.link ? t("aiDetailReconnect") : t("aiDetailOpenLiveView")}
        </button>
      </>
    ) : null;
  return (
    <SectionCard title={t("aiDetailSectionLiveView")} action={actions} className={className}>
      <div className="space-y-3">
        {offboarded ? null : <AiSessionStrip employeeId={employeeId} employee={employee} canManage={canManage} />}
        {canManage ? <LiveViewBody employee={employee} view={view} frame={frame} /> : <EmptyState icon={ShieldOff} title={t("aiDetailLiveViewNoPermission")} />}
      </div>
    </SectionCard>
  );
}

type LiveViewBodyProps = { employee: AiEmployee; view: LiveView; frame: React.RefObject<HTMLIFrameElement | null> };

function LiveViewBody({ employee, view, frame }: LiveViewBodyProps) {
  const { t } = useTranslation("team");
  const retry = { label: t("aiDetailRetry"), onClick: view.request };
  if (view.problem === "unavailable") return <EmptyState icon={MonitorOff} title={t("aiDetailLiveViewNoFleet")} action={retry} />;
  if (view.problem === "failed") return <EmptyState icon={MonitorX} title={t("aiDetailLiveViewFailed")} action={retry} />;
  const framed = view.link?.url;
  if (!framed) return <EmptyState icon={Eye} title={t("aiDetailLiveViewIdle")} />;
  const warning = view.seconds <= COUNTDOWN_WARNING_SECONDS;
  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-center justify-between gap-2 text-xs">
        <span className={warning ? "font-bold text-destructive" : "text-muted-foreground"} data-testid="live-view-countdown">
          {t("aiDetailLiveViewExpiresIn", { time: formatCountdown(view.seconds) })}
        </span>
        <span className="text-muted-foreground">{t("aiDetailLiveViewDisclosure")}</span>
      </div>
      <div className="aspect-video w-full overflow-hidden rounded-md border border-border bg-black">
        <iframe
          key={framed}
          ref={frame}
          src={framed}
          title={t("aiDetailLiveViewFrameTitle", { name: employee.name ?? "" })}
          sandbox="allow-scripts allow-same-origin"
          allow="clipboard-write; fullscreen"
          referrerPolicy="no-referrer"
          className="h-full w-full border-0"
        />
      </div>
    </div>
  );
}
