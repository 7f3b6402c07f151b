// Lets a page put its title, back button and actions into an application bar
// that an enclosing layout provides as an element through
// `AppBarTargetContext`. Without one (the layouts of this system give none),
// `AppBarContent` draws nothing and the page shows its own header.
import { ChevronLeft } from "lucide-react";
import { createContext, useContext, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { useBackNavigation } from "./use-back-navigation";

export const AppBarTargetContext = createContext<HTMLElement | null>(null);

export function useAppBar(): HTMLElement | null {
  return useContext(AppBarTargetContext);
}

export type AppBarContentProps = {
  title?: ReactNode;
  backTo?: string;
  onBack?: () => void;
  backLabel?: string;
  actions?: ReactNode;
};

export function AppBarContent({ title, backTo, onBack, backLabel, actions }: AppBarContentProps) {
  const { t } = useTranslation("common");
  const target = useAppBar();
  const goBack = useBackNavigation(backTo);
  if (!target) return null;
  const hasBack = onBack !== undefined || backTo !== undefined;
  return createPortal(
    <div className="flex min-w-0 flex-1 items-center gap-2">
      {hasBack ? (
        <button
          type="button"
          className={cn(focusRing, "inline-flex h-8 items-center gap-1 rounded-md px-2 text-sm text-muted-foreground hover:bg-muted hover:text-foreground")}
          onClick={onBack ?? goBack}
        >
          <ChevronLeft aria-hidden="true" className="h-4 w-4" />
          {backLabel ?? t("back")}
        </button>
      ) : null}
      {title ? <div className="min-w-0 truncate text-[17px] font-semibold text-foreground">{title}</div> : null}
      {actions ? <div className="ml-auto flex shrink-0 items-center gap-2">{actions}</div> : null}
    </div>,
    target,
  );
}
