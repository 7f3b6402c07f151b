// The head of the legal page: when the user accepted the terms, which
// versions, and whether a newer version waits for the next sign-in.
import { useTranslation } from "react-i18next";

import type { TermsStatus } from "../../api/records/replies";
import { card } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { formatLongDate } from "../../lib/date-locale";
import { acceptedVersion } from "./terms-summary";

// The acceptance day in the interface language's date form; none when the
// service sent no readable instant.
function localDate(value: unknown): string | null {
  if (typeof value !== "string" || value === "" || Number.isNaN(new Date(value).getTime())) return null;
  return formatLongDate(value);
}

export function AcceptanceSummary({ status }: { status: TermsStatus }) {
  const { t } = useTranslation("legal");
  const acceptedOn = localDate(status.last_accepted_at);
  if (!acceptedOn) return null;
  return (
    <div className={cn(card, "flex flex-col gap-1 px-4 py-3 text-sm")}>
      <p className="text-foreground">{t("acceptedOn", { date: acceptedOn })}</p>
      <p className="text-muted-foreground">
        {t("acceptedVersions", {
          tos: acceptedVersion(status, "tos"),
          privacy: acceptedVersion(status, "privacy"),
          dpa: acceptedVersion(status, "dpa"),
        })}
      </p>
      {status.requires_reacceptance ? <p className="text-amber-600 dark:text-amber-400">{t("newerVersion")}</p> : null}
    </div>
  );
}
