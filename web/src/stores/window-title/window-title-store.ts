// `useWindowTitleStore`: one per window. From the page the router shows and
// the stack of overrides that visible dialogs and detail pages push, it
// derives both the native window's title and the app context that tells the
// native side what the user has in front of them (`set_app_context`). Every
// change of either input recomputes both at once. Only the dashboard window
// sends the context, and only when its JSON text differs from the last one
// sent; a failed send forgets what was sent, so the next recompute retries.
// Single event loop per window; sends are not awaited.
import i18next from "i18next";
import { create, type StoreApi, type UseBoundStore } from "zustand";

import { invoke } from "../../native/bridge";
import { isDashboardWindow } from "../../native/window-label";
import { routeSegmentOf, routeSurfaceOf } from "./route-surfaces";

export type SurfaceEntityType = "task" | "subtask" | "incident" | "change";

export type SurfaceEntity = { type: SurfaceEntityType; id: string; label: string; projectId: string | null };

export type TitleOverride = { key: string; entity: SurfaceEntity | null; label: string };

// The app context as the native side reads it; key order is part of the
// deduplication, so it is built in this order only.
export type AppCtx =
  | { mode: "entity"; entity_type: SurfaceEntityType; entity_id: string; entity_label: string; project_id?: string }
  | { mode: "neutral" | "none" };

export type WindowTitleFields = {
  routeSegment: string | null;
  overrides: TitleOverride[];
  windowTitle: string;
};

export type WindowTitleState = WindowTitleFields & {
  setRouteSurface(path: string): void;
  pushEntity(key: string, entity: SurfaceEntity): void;
  pushTitle(key: string, label: string): void;
  popEntity(key: string): void;
  clear(): void;
};

export const PRODUCT_TITLE = "Corvane";

const INITIAL: WindowTitleFields = { routeSegment: null, overrides: [], windowTitle: PRODUCT_TITLE };

export function appContextOf(segment: string | null, overrides: readonly TitleOverride[]): AppCtx | null {
  const top = overrides[overrides.length - 1];
  if (top?.entity) {
    const { type, id, label, projectId } = top.entity;
    const ctx: AppCtx = { mode: "entity", entity_type: type, entity_id: id, entity_label: label };
    if ((type === "task" || type === "subtask") && projectId) ctx.project_id = projectId;
    return ctx;
  }
  if (top) return { mode: "neutral" };
  const row = routeSurfaceOf(segment);
  if (row) return { mode: row.mode };
  return segment === null ? null : { mode: "neutral" };
}

export type Translate = (key: string, fallback: string) => string;

export function windowTitleOf(segment: string | null, overrides: readonly TitleOverride[], translate: Translate): string {
  const top = overrides[overrides.length - 1];
  const row = routeSurfaceOf(segment);
  const routeLabel = row ? translate(row.labelKey, row.fallback) : "";
  const label = top?.label ? top.label : routeLabel;
  return label ? `${label} \u00b7 ${PRODUCT_TITLE}` : PRODUCT_TITLE;
}

export type WindowTitleDeps = {
  sends: boolean;
  send: (context: AppCtx | null) => Promise<unknown>;
  translate: Translate;
};

export function createWindowTitleStore(deps: WindowTitleDeps): UseBoundStore<StoreApi<WindowTitleState>> {
  let lastSentContext: string | null = null;

  const sendContext = (context: AppCtx | null) => {
    if (!deps.sends) return;
    const text = JSON.stringify(context);
    if (text === lastSentContext) return;
    lastSentContext = text;
    let sent: Promise<unknown>;
    try {
      sent = deps.send(context);
    } catch (error) {
      sent = Promise.reject(error);
    }
    sent.catch(() => {
      if (lastSentContext === text) lastSentContext = null;
    });
  };

  return create<WindowTitleState>((set, get) => {
    const recompute = (routeSegment: string | null, overrides: TitleOverride[]) => {
      sendContext(appContextOf(routeSegment, overrides));
      set({ routeSegment, overrides, windowTitle: windowTitleOf(routeSegment, overrides, deps.translate) });
    };
    const without = (key: string) => get().overrides.filter((o) => o.key !== key);

    return {
      ...INITIAL,
      setRouteSurface: (path) => recompute(routeSegmentOf(path), get().overrides),
      pushEntity: (key, entity) => recompute(get().routeSegment, [...without(key), { key, entity, label: entity.label }]),
      pushTitle: (key, label) => recompute(get().routeSegment, [...without(key), { key, entity: null, label }]),
      popEntity: (key) => {
        if (!get().overrides.some((o) => o.key === key)) return;
        recompute(get().routeSegment, without(key));
      },
      clear: () => {
        sendContext(null);
        set({ ...INITIAL, overrides: [] });
      },
    };
  });
}

export const useWindowTitleStore = createWindowTitleStore({
  sends: isDashboardWindow(),
  send: (context) => invoke("set_app_context", { context }),
  translate: (key, fallback) => i18next.t(key, { defaultValue: fallback }),
});
