/// <reference lib="dom" />
// A test page for the end-to-end checks of the dashboard frame: the signed-in
// frame of dashboard-frame-hook.ts, with the bridge handed to the checks that
// put `window.__corvaneBrowserCheck` in place. Built only for the checks
// (never part of the program).
import { exposeDashboardCheck } from "../dashboard-frame-hook";
import { connectBridge } from "../../src/native/bridge";
import { exposeBridgeToBrowserCheck } from "../../src/native/browser-check-hook";

connectBridge();
exposeBridgeToBrowserCheck();
exposeDashboardCheck();
