// `TimerBar`: the whole timer window while signed in. A 40 px strip with the
// activity state, today's seconds in it, the attribution chip and the break,
// dashboard, collapse and sign-out buttons; the task panel below it; the
// collapsed tab; the goal toast. It follows the window's shape operations
// (collapse, expand, panel height, width fitting), drags the window sideways,
// and runs the bar's duties and auto-hide. Tracking itself is started and
// stopped with the session by the application root. Single event loop; every
// timer and listener ends with the bar.
import { ChevronDown, ChevronUp, Coffee, Hand, LayoutDashboard, LogOut, ShieldCheck, Sparkles, type LucideIcon } from "lucide-react";
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { useTranslation } from "react-i18next";
import { useShallow } from "zustand/react/shallow";

import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { useConnectivityStore } from "../../api/connectivity-store";
import { useTimerStore, type TrackingMode } from "../../timer/timer-store";
import { openDashboardWindow } from "../../windows/dashboard-window";
import { signOutFromTimerWindow, isSigningOut } from "../../windows/sign-out";
import {
  animateTimerBarWidth,
  collapseTimerBar,
  expandTimerBar,
  isLoginLayout,
  setTimerPanelHeight,
  timerBarWidth,
} from "../../windows/timer-window";
import { sendWindowEvent } from "../../windows/window-events";
import type { PickerEntry } from "../../work-context/build-context";
import { usePickerLists } from "../../work-context/sync";
import { AttributionChip } from "./attribution-chip";
import { BarCounter } from "./bar-counter";
import { barStateColor, OFFLINE_COLOR, STATE_COLORS, TIMER_BAR_TOKENS as T } from "../../domains/time/timer-bar/bar-style";
import { breakButton, showsCounter, stateCell, STATE_LABEL_KEYS, STATE_ORDER } from "../../domains/time/timer-bar/bar-view";
import { chipView, panelCandidates } from "./chip-view";
import { chooseTask, unpinTask } from "./choose-task";
import { GoalCompletedToast } from "./goal-toast";
import { candidateLists, type PanelLists } from "./picker-filter";
import { PANEL_HEIGHT_PX, TaskPickerPanel } from "./task-picker-panel";
import { useBarAutoHide } from "./use-bar-auto-hide";
import { useBarDrag } from "./use-bar-drag";
import { useBarDuties } from "./use-bar-duties";
import { useCounter } from "./use-counter";
import { useThinking } from "./use-thinking";

const MODE_ICONS: Record<TrackingMode, LucideIcon> = { auto: Sparkles, rules: ShieldCheck, manual: Hand };

const fail = () => undefined;

function Divider() {
  return <span aria-hidden="true" className="h-[14px] w-px shrink-0" style={{ background: T.divider }} />;
}

function BarButton({
  label,
  onClick,
  icon: Icon,
  disabled = false,
  active = false,
  destructive = false,
}: {
  label: string;
  onClick: () => void;
  icon: LucideIcon;
  disabled?: boolean;
  active?: boolean;
  destructive?: boolean;
}) {
  const style: CSSProperties = active ? { color: STATE_COLORS.break, background: T.breakActiveBackground } : { color: T.icon };
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={active || undefined}
      aria-disabled={disabled || undefined}
      onClick={disabled ? undefined : onClick}
      className={cn(
        "flex h-7 w-7 shrink-0 items-center justify-center rounded-md transition-colors outline-none focus-visible:ring-1 focus-visible:ring-primary/60",
        disabled ? "cursor-default opacity-30" : destructive ? "corvane-bar-exit" : "corvane-bar-icon",
      )}
      style={style}
    >
      <Icon aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}

function useBarFacts() {
  return useTimerStore(
    useShallow((s) => ({
      activityState: s.activityState,
      isRunning: s.isRunning,
      hasClassified: s.hasClassified,
      userBreak: s.userBreak,
      trackingMode: s.trackingMode,
      attributionEnabled: s.attributionEnabled,
      currentAttribution: s.currentAttribution,
      attributionLabel: s.attributionLabel,
      attributionSource: s.attributionSource,
      attributionReason: s.attributionReason,
      attributionSuggestion: s.attributionSuggestion,
      pinChallenge: s.pinChallenge,
    })),
  );
}

// Fits the window to the bar's measured width (after the fonts load and at
// every change), except while collapsed, signing out or in the login shape.
function useWidthFitting(element: HTMLElement | null, collapsed: boolean): void {
  useLayoutEffect(() => {
    if (!element || collapsed) return;
    let last = -1;
    let ended = false;
    const fit = () => {
      if (ended || collapsed || isSigningOut() || isLoginLayout()) return;
      const width = Math.ceil(element.getBoundingClientRect().width);
      if (width <= 0 || width === last) return;
      last = width;
      animateTimerBarWidth(width).catch(fail);
    };
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(fit);
    observer?.observe(element);
    document.fonts?.ready.then(fit).catch(fail);
    return () => {
      ended = true;
      observer?.disconnect();
    };
  }, [element, collapsed]);
}

export function TimerBar() {
  const { t } = useTranslation("timer");
  const facts = useBarFacts();
  const employee = useAuthStore((s) => s.employee);
  const apiReachable = useConnectivityStore((s) => s.apiReachable);
  const projectNames = usePickerLists((s) => s.projectNames);
  const counterCell = useCounter();
  const drag = useBarDrag();
  const [collapsed, setCollapsed] = useState(false);
  const [panel, setPanel] = useState<PanelLists | null>(null);
  const [bar, setBar] = useState<HTMLElement | null>(null);
  const panelOpen = useRef(false);

  useBarDuties();
  useBarAutoHide();
  useWidthFitting(bar, collapsed);

  const chipShowsSomething =
    (facts.attributionSource === "pin" && facts.pinChallenge !== null) ||
    !!(facts.currentAttribution && (facts.currentAttribution.entityId || facts.currentAttribution.projectId)) ||
    (facts.attributionSource === "suggest" && facts.attributionSuggestion !== null);
  const thinking = useThinking(chipShowsSomething);
  const chip = useMemo(
    () => chipView(facts, projectNames, thinking, (key, values) => t(key, values)),
    [facts, projectNames, thinking, t],
  );

  const closePanel = useCallback(() => {
    if (!panelOpen.current) return;
    panelOpen.current = false;
    setPanel(null);
    setTimerPanelHeight(0).catch(fail);
  }, []);

  const openPanel = useCallback(() => {
    const { tasks, subtasks } = usePickerLists.getState();
    panelOpen.current = true;
    setPanel(candidateLists({ tasks, subtasks }, panelCandidates(useTimerStore.getState())));
    setTimerPanelHeight(PANEL_HEIGHT_PX).catch(fail);
  }, []);

  useEffect(() => {
    if (!facts.attributionEnabled) closePanel();
  }, [facts.attributionEnabled, closePanel]);

  useEffect(() => {
    window.addEventListener("blur", closePanel);
    return () => window.removeEventListener("blur", closePanel);
  }, [closePanel]);

  const choose = useCallback(
    (entry: PickerEntry) => {
      const suggestion = useTimerStore.getState().attributionSuggestion;
      closePanel();
      void chooseTask(entry, suggestion);
    },
    [closePanel],
  );

  const unpin = useCallback(() => {
    closePanel();
    void unpinTask();
  }, [closePanel]);

  const collapse = () => {
    closePanel();
    setCollapsed(true);
    collapseTimerBar().catch(fail);
    sendWindowEvent("timer-collapsed", { collapsed: true });
  };

  const expand = () => {
    if (drag.endedDrag()) return;
    setCollapsed(false);
    expandTimerBar(timerBarWidth()).catch(fail);
    sendWindowEvent("timer-collapsed", { collapsed: false });
  };

  const color = barStateColor(facts.activityState, facts.isRunning, facts.hasClassified);

  if (collapsed) {
    return (
      <>
        <button
          type="button"
          title={t("tooltipExpandTimer")}
          aria-label={t("tooltipExpandTimer")}
          onPointerDown={drag.onPointerDown}
          onClick={expand}
          className="flex h-[12px] w-full items-center justify-center outline-none"
          style={{ background: color }}
        >
          <ChevronDown aria-hidden="true" className="pointer-events-none h-2.5 w-2.5 text-white" />
        </button>
        <GoalCompletedToast />
      </>
    );
  }

  const cell = stateCell(facts, employee);
  const brk = breakButton(facts);
  const ModeIcon = MODE_ICONS[facts.trackingMode];
  const glow = `drop-shadow(0 0 3px ${color})`;

  return (
    <div className="flex flex-col">
      <div
        ref={setBar}
        role="toolbar"
        aria-label={t("barLabel")}
        onPointerDown={drag.onPointerDown}
        className="inline-flex h-[40px] w-max items-center border select-none"
        style={{ background: T.background, borderColor: T.frame }}
      >
        <div className="flex items-center gap-2 pr-3 pl-[15px]">
          {!apiReachable ? (
            <span
              role="img"
              aria-label={t("offlineTitle")}
              title={t("offlineTitle")}
              className="h-1.5 w-1.5 shrink-0 rounded-full"
              style={{ background: OFFLINE_COLOR, boxShadow: `0 0 6px ${OFFLINE_COLOR}` }}
            />
          ) : null}
          <span title={t(`trackingModeIndicator.${facts.trackingMode}`)} className="flex shrink-0">
            <ModeIcon aria-hidden="true" className="h-[13px] w-[13px]" style={{ color, filter: glow }} />
          </span>
          <span
            data-testid="bar-state"
            className="grid text-[10px] font-semibold tracking-[0.06em] uppercase"
            style={{ color }}
          >
            {STATE_ORDER.map((state) => (
              <span
                key={state}
                aria-hidden={"state" in cell && cell.state === state ? undefined : true}
                className="[grid-area:1/1]"
                style={{ visibility: "state" in cell && cell.state === state ? "visible" : "hidden" }}
              >
                {t(STATE_LABEL_KEYS[state])}
              </span>
            ))}
            {"waitingKey" in cell ? <span className="[grid-area:1/1]">{t(cell.waitingKey)}</span> : null}
          </span>
        </div>
        <Divider />
        <BarCounter cell={counterCell} shows={showsCounter(facts)} placeholder={t("timerPlaceholder")} />
        <Divider />
        {facts.attributionEnabled ? (
          <>
            <AttributionChip view={chip} thinking={thinking} open={panel !== null} onClick={() => (panel ? closePanel() : openPanel())} />
            <Divider />
          </>
        ) : null}
        <div className="flex items-center gap-0.5 pr-1.5 pl-1.5">
          <BarButton
            label={t(brk.titleKey)}
            icon={Coffee}
            active={brk.active}
            disabled={brk.disabled}
            onClick={() => useTimerStore.getState().toggleBreak()}
          />
          <BarButton label={t("tooltipDashboard")} icon={LayoutDashboard} onClick={() => void openDashboardWindow().catch(fail)} />
          <BarButton label={t("tooltipCollapse")} icon={ChevronUp} onClick={collapse} />
          <BarButton label={t("tooltipLogout")} icon={LogOut} destructive onClick={() => void signOutFromTimerWindow()} />
        </div>
      </div>
      {panel && facts.attributionEnabled ? <TaskPickerPanel lists={panel} onChoose={choose} onUnpin={unpin} /> : null}
      <GoalCompletedToast />
    </div>
  );
}
