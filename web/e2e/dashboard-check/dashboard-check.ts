/// <reference lib="dom" />
// A test page for the end-to-end checks of the dashboard frame: the signed-in
// frame of dashboard-frame-hook.ts, with the bridge handed to the checks that
// put `window.__corvaneBrowserCheck` in place. Built only for the checks
// (never part of the program).
import { exposeDashboardCheck } from "../dashboard-frame-hook";
import { connectBridge } from "../../src/native/bridge";
import { exposeBridgeToBrowserCheck } from "../../src/native/browser-check-hook";
import { useThemeStore } from "../../src/stores/theme-store";

connectBridge();
exposeBridgeToBrowserCheck();
exposeDashboardCheck({
  // The page is painted in the theme its root element names (dark, unless
  // a check chose another before signing in); the theme setting the
  // pages read says the same, as the window frame makes it in the
  // program, so what a page draws by the setting matches the paint.
  afterSignIn: () => useThemeStore.setState({ theme: document.documentElement.classList.contains("dark") ? "dark" : "light" }),
});
