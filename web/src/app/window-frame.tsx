// What both windows wire the same way around their own content: the
// connectivity listener, the theme class on the document root, the end of the
// splash, the web view's crash recovery and credential autofill, the
// window-event listeners, and the toasts over everything. Every subscription
// ends with the page.
import { Suspense, useEffect, useLayoutEffect, type ReactNode } from "react";

import { ToastView } from "../ui/toast/toast-view";
import { installWindowEventListeners } from "../windows/window-event-listeners";
import { ownWindowLabel } from "../native/window-label";
import { invoke } from "../native/bridge";
import { listenConnectivity } from "../api/connectivity-store";
import { themeClass, useThemeStore } from "../stores/theme-store";
import { dismissSplash } from "./splash";

// Layout effects, like the end of the splash below: the window's first
// picture of its content is drawn in the theme's colours, and the splash
// starts fading with that picture rather than a frame after it.
function useThemeClass(): void {
  const theme = useThemeStore((s) => s.theme);
  useLayoutEffect(() => {
    const wanted = themeClass(theme);
    const root = document.documentElement;
    root.classList.remove(wanted === "dark" ? "light" : "dark");
    root.classList.add(wanted);
  }, [theme]);
}

function useWebViewServices(): void {
  useEffect(() => {
    const label = ownWindowLabel();
    (async () => {
      await invoke("arm_webview_crash_recovery", { label }).catch(() => undefined);
      await invoke("enable_webview_credential_autofill", { label }).catch(() => undefined);
    })();
  }, []);
}

export type WindowFrameProps = { dashboard: boolean; children: ReactNode };

export function WindowFrame({ dashboard, children }: WindowFrameProps) {
  useEffect(() => listenConnectivity(), []);
  useThemeClass();
  useLayoutEffect(() => dismissSplash(), []);
  useWebViewServices();
  useEffect(() => installWindowEventListeners(dashboard), [dashboard]);
  return (
    <>
      <Suspense fallback={null}>{children}</Suspense>
      <ToastView />
    </>
  );
}
