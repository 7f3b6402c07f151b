// `PaymentAccountPanel`: the company's card payment account in one of its
// three states, with onboarding started in the user's browser. The
// provider's status, once answered, wins over the record's.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { AlertTriangle, CheckCircle2, ExternalLink, Landmark, Loader2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../../api/api-error";
import { companySettingKeys } from "../../../../api/resources/company/company-settings";
import { stripeConnectApi } from "../../../../api/resources/company/stripe-connect";
import {
  dashboardAddress,
  onboardingAddress,
  shownAccountId,
  shownPaymentStatus,
  type PaymentAccountStatus,
} from "../../../../domains/company/payment-account/payment-account-rules";
import { PAYMENT_DASHBOARD_ORIGIN } from "../../../../lib/config";
import { cn } from "../../../../lib/cn";
import { openExternal } from "../../../../native/open-external";
import { buttonPrimary, buttonSecondary, card, focusRing } from "../../../../ui/design/recipes";
import { ConfirmDialog } from "../../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../../ui/toast/toast-store";

// `readOnly` (a viewer who may not change the workspace's settings) leaves
// out every action that writes.
export type PaymentAccountPanelProps = { status: PaymentAccountStatus; accountId: string; readOnly?: boolean };

const statusKey = ["stripeConnectStatus"] as const;
const linkButton = cn(focusRing, "inline-flex items-center gap-1.5 rounded-sm text-sm font-medium hover:underline disabled:pointer-events-none disabled:opacity-50");

function failureText(error: unknown, fallback: string): string {
  return isApiError(error) && error.message ? error.message : fallback;
}

export function PaymentAccountPanel({ status, accountId, readOnly = false }: PaymentAccountPanelProps) {
  const { t } = useTranslation("organization");
  const queryClient = useQueryClient();
  const answer = useQuery({ queryKey: statusKey, queryFn: () => stripeConnectApi.status(), retry: false });
  const [busy, setBusy] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const shown = shownPaymentStatus(answer.isError ? undefined : answer.data, status);
  const account = shownAccountId(answer.data, accountId);
  const p = (key: string, fallback?: string) => (fallback === undefined ? t(`paymentAccount.${key}`) : t(`paymentAccount.${key}`, fallback));

  const refresh = async () => {
    await answer.refetch().catch(() => undefined);
    await queryClient.invalidateQueries({ queryKey: companySettingKeys.all });
  };

  const onboard = async () => {
    if (busy) return;
    setBusy(true);
    try {
      const reply = await stripeConnectApi.onboard();
      const address = onboardingAddress(reply?.url);
      if (address) openExternal(address);
      await refresh();
      toast.info(p("stripeOnboardingStarted", "Complete the Stripe setup in your browser, then return here."));
    } catch (error) {
      toast.error(failureText(error, p("stripeOnboardingFailed", "Could not start Stripe setup. Please try again.")));
    } finally {
      setBusy(false);
    }
  };

  const disconnect = async () => {
    if (busy) return;
    setBusy(true);
    try {
      await stripeConnectApi.disconnect();
      setConfirming(false);
      await refresh();
      toast.success(p("stripeDisconnected", "Stripe account disconnected."));
    } catch (error) {
      toast.error(failureText(error, p("stripeDisconnectFailed", "Could not disconnect. Please try again.")));
    } finally {
      setBusy(false);
    }
  };

  const linkIcon = busy ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <ExternalLink aria-hidden="true" className="h-4 w-4" />;
  const disconnectButton = readOnly ? null : (
    <button type="button" className={cn(linkButton, "text-destructive")} disabled={busy} onClick={() => setConfirming(true)}>
      {p("stripeDisconnect")}
    </button>
  );
  const dashboard = dashboardAddress(PAYMENT_DASHBOARD_ORIGIN, account);

  return (
    <section aria-label={p("panelLabel")} className={cn(card, "flex flex-wrap items-center gap-4 p-4")}>
      {shown === "connected" ? (
        <>
          <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-md bg-primary/10 text-primary">
            <CheckCircle2 aria-hidden="true" className="h-5 w-5" />
          </span>
          <div className="min-w-0 flex-1">
            <p className="text-sm font-semibold text-foreground">{p("stripeConnected")}</p>
            <p className="text-xs text-muted-foreground">
              {p("accountIdLabel")} <span className="font-mono text-foreground">{account}</span>
            </p>
          </div>
          <button type="button" className={cn(linkButton, "text-primary")} disabled={!dashboard} onClick={() => dashboard && openExternal(dashboard)}>
            {p("stripeOpenDashboard")}
            <ExternalLink aria-hidden="true" className="h-4 w-4" />
          </button>
          {disconnectButton}
        </>
      ) : shown === "onboarding" ? (
        <>
          <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-md bg-amber-500/10 text-amber-600">
            <AlertTriangle aria-hidden="true" className="h-5 w-5" />
          </span>
          <div className="min-w-0 flex-1">
            <p className="text-sm font-semibold text-foreground">{p("stripeIncompleteTitle")}</p>
            <p className="text-xs text-muted-foreground">{p("stripeIncompleteDesc")}</p>
          </div>
          {readOnly ? null : (
            <button type="button" className={buttonSecondary} disabled={busy} onClick={() => void onboard()}>
              {p("stripeContinueSetup")}
              {linkIcon}
            </button>
          )}
          {disconnectButton}
        </>
      ) : (
        <>
          <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-md bg-muted text-muted-foreground">
            <Landmark aria-hidden="true" className="h-5 w-5" />
          </span>
          <div className="min-w-0 flex-1">
            <p className="text-sm font-semibold text-foreground">{p("stripeConnectTitle")}</p>
            <p className="text-xs text-muted-foreground">{p("stripeConnectDesc")}</p>
          </div>
          {readOnly ? null : (
            <button type="button" className={buttonPrimary} disabled={busy} onClick={() => void onboard()}>
              {p("stripeConnectBtn")}
              {linkIcon}
            </button>
          )}
        </>
      )}
      <ConfirmDialog
        open={confirming}
        onClose={() => setConfirming(false)}
        onConfirm={disconnect}
        closeOnConfirm={false}
        variant="danger"
        title={p("stripeDisconnect")}
        description={p("stripeDisconnectConfirm", "Clients will no longer be able to pay invoices by card until you reconnect. This does not close your Stripe account.")}
        confirmLabel={p("stripeDisconnect")}
        disabled={busy}
      />
    </section>
  );
}
