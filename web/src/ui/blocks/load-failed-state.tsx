// What a list or a view shows when its data could not be read: the reason
// and a button that asks again.
import { AlertTriangle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "./empty-state";

export type LoadFailedStateProps = { message: string; onRetry: () => void; className?: string };

export function LoadFailedState({ message, onRetry, className }: LoadFailedStateProps) {
  const { t } = useTranslation("common");
  return <EmptyState icon={AlertTriangle} title={message} action={{ label: t("tryAgain"), onClick: onRetry }} className={className} />;
}
