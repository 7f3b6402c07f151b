// `welcome`: greets the employee by name with their access level and, for an
// owner, says what the wizard will set up.
import { CheckCircle2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useAuthStore } from "../../../stores/auth-store";
import type { StepProps } from "../step-props";

const SETUP_ITEMS = ["companyProfile", "departmentTeam", "inviteMore"] as const;

export function WelcomeStep({ variant }: StepProps) {
  const { t } = useTranslation("onboarding");
  const name = useAuthStore((s) => s.employee?.name ?? "");
  const level = useAuthStore((s) => s.employee?.access_level ?? "");
  const levelKey = ["1", "2", "3", "4", "5"].includes(level) ? level : "5";
  return (
    <div className="flex flex-col gap-5">
      <div>
        <p className="text-lg font-semibold text-foreground">{t("steps.welcome.greeting", { name })}</p>
        <p className="mt-1 inline-flex rounded-md border border-border bg-muted px-2 py-0.5 text-xs font-medium text-foreground">{t(`accessLevels.${levelKey}`)}</p>
      </div>
      {variant === "owner" ? (
        <>
          <p className="text-sm text-muted-foreground">{t("steps.welcome.setupIntro")}</p>
          <div>
            <h2 className="text-sm font-semibold text-foreground">{t("steps.welcome.whatWeSetUp")}</h2>
            <ul className="mt-2 flex flex-col gap-2">
              {SETUP_ITEMS.map((item) => (
                <li key={item} className="flex items-center gap-2 text-sm text-foreground">
                  <CheckCircle2 aria-hidden="true" className="h-4 w-4 text-primary" />
                  {t(`steps.welcome.setupItems.${item}`)}
                </li>
              ))}
            </ul>
          </div>
        </>
      ) : null}
    </div>
  );
}
