// The setup notice of the billing page, for users who may edit invoices:
// whether card payments are set up. The notice of missing billing settings
// is the billing domain's, shared with the invoice generators.
import { CreditCard, Loader2 } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { buttonSecondary } from "../../ui/design/recipes";
import { settingsAddress } from "../../domains/billing/readiness";
import { cn } from "../../lib/cn";

export type StripeConnectStatus = "connected" | "onboarding" | "not_setup";

export function stripeConnectStatus(settings: object | null): StripeConnectStatus {
  const record = (settings ?? {}) as { stripe_connect_enabled?: unknown; stripe_connect_onboarding_complete?: unknown };
  if (record.stripe_connect_enabled === true && record.stripe_connect_onboarding_complete === true) return "connected";
  return record.stripe_connect_enabled === true ? "onboarding" : "not_setup";
}

export function StripeConnectNotice({ status, loading, className }: { status: StripeConnectStatus; loading: boolean; className?: string }) {
  const { t } = useTranslation("billing");
  const navigate = useNavigate();
  if (loading || status === "connected") return null;
  const onboarding = status === "onboarding";
  const Icon = onboarding ? Loader2 : CreditCard;
  return (
    <div role="status" className={cn("flex items-center gap-3 rounded-md border border-dusty/40 bg-dusty/10 px-4 py-2 text-sm", className)}>
      <Icon aria-hidden="true" className={cn("h-4 w-4 shrink-0 text-dusty", onboarding && "animate-spin")} />
      <p className="min-w-0 flex-1">
        <span className="font-medium text-foreground">{t("stripeNoticeTitle")}</span>
        <span className="text-muted-foreground">{` — ${t(onboarding ? "stripeNoticeOnboardingMessage" : "stripeNoticeNotSetupMessage")}`}</span>
      </p>
      <button type="button" className={cn(buttonSecondary, "h-8 shrink-0 px-3 text-xs")} onClick={() => navigate(settingsAddress("general"))}>
        {t(onboarding ? "stripeNoticeOnboardingCta" : "stripeNoticeNotSetupCta")}
      </button>
    </div>
  );
}
