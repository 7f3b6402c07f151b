// A centred spinner with a message ("Loading..." unless told otherwise; an
// empty message shows none).
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";

export type LoadingStateProps = { message?: string; className?: string };

export function LoadingState({ message, className }: LoadingStateProps) {
  const { t } = useTranslation("common");
  const text = message ?? t("loading");
  return (
    <div role="status" className={cn("flex flex-col items-center justify-center gap-3 py-10", className)}>
      <span aria-hidden="true" className="h-8 w-8 animate-spin rounded-full border-2 border-primary border-t-transparent" />
      {text ? <p className="text-sm text-muted-foreground">{text}</p> : null}
    </div>
  );
}
