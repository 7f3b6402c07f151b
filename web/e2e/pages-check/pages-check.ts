/// <reference lib="dom" />
// A test page for the end-to-end checks of dashboard pages: the signed-in
// frame of dashboard-frame-hook.ts. Built only for the checks (never part of
// the program).
import { exposeDashboardCheck } from "../dashboard-frame-hook";
import { connectBridge } from "../../src/native/bridge";

connectBridge();
exposeDashboardCheck();
