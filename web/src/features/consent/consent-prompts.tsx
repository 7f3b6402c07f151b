// `ConsentPrompts`: what the signed-in user must do before using the frame,
// laid over it as dialogs that cannot be closed: re-accept changed legal
// documents first, then acknowledge each notice the employer published. The
// notice prompt, with its markdown renderer, is fetched only when a notice
// waits. Dashboard window only.
import { lazy, Suspense } from "react";

import type { WorkforceNotice } from "../../api/records/communication";
import { useTermsStatus } from "../../api/resources/communication/legal";
import { usePendingWorkforceNotices } from "../../api/resources/communication/workforce-notices";
import { useAuthStore } from "../../stores/auth-store";
import { LegalReacceptancePrompt } from "./legal-reacceptance-prompt";

const WorkforceNoticePrompt = lazy(() => import("./workforce-notice-prompt").then((m) => ({ default: m.WorkforceNoticePrompt })));

export type ConsentPrompt = "reacceptance" | "notice" | null;

// Re-acceptance comes before any notice; a failed read asks for nothing.
export function consentPromptDue(signedIn: boolean, requiresReacceptance: boolean | undefined, pending: readonly unknown[] | undefined): ConsentPrompt {
  if (!signedIn) return null;
  if (requiresReacceptance === true) return "reacceptance";
  if (requiresReacceptance === undefined) return null;
  return pending && pending.length > 0 ? "notice" : null;
}

export function ConsentPrompts() {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  const terms = useTermsStatus({ enabled: signedIn });
  const notices = usePendingWorkforceNotices();
  const requiresReacceptance = terms.isSuccess ? terms.data?.requires_reacceptance === true : undefined;
  const pending: WorkforceNotice[] = notices.data ?? [];
  const due = consentPromptDue(signedIn, requiresReacceptance, pending);

  return (
    <Suspense fallback={null}>
      {due === "reacceptance" && terms.data ? <LegalReacceptancePrompt status={terms.data} /> : null}
      {due === "notice" ? <WorkforceNoticePrompt notices={pending} /> : null}
    </Suspense>
  );
}
