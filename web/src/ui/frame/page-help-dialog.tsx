// The help of a page: what it is for, what one can do on it, what managers
// can do, and a quick way to start.
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { buttonPrimary, buttonSecondary, card } from "../design/recipes";
import { Modal } from "../dialogs/modal";
import { usePageGuidance, type PageHelpFeature } from "./page-guidance";
import { pageHelpIcon } from "./page-help-icons";

export type PageHelpDialogProps = { open: boolean; onClose: () => void; route: string };

export function PageHelpDialog({ open, onClose, route }: PageHelpDialogProps) {
  const { t } = useTranslation("common");
  const { t: tHelp } = useTranslation("onboarding");
  const guidance = usePageGuidance();
  const navigate = useNavigate();
  const help = guidance.pageHelp(route);
  if (!help) return null;
  const management =
    help.managementPermission && guidance.passes(help.managementPermission) && help.managementFeatures?.length
      ? help.managementFeatures
      : null;
  const quick = help.quickAction;

  return (
    <Modal
      open={open}
      onClose={onClose}
      size="md"
      title={tHelp(help.title)}
      description={help.subtitle ? tHelp(help.subtitle) : undefined}
      footer={
        <button type="button" className={buttonSecondary} onClick={onClose}>
          {t("close")}
        </button>
      }
    >
      <div className="flex flex-col gap-4 text-sm">
        <p className="text-muted-foreground">{tHelp(help.description)}</p>
        <section className="flex flex-col gap-2">
          <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{t("pageHelpWhatYouCanDo")}</h3>
          <FeatureCards features={help.features} translate={tHelp} />
        </section>
        {management ? (
          <>
            <hr className="border-border" />
            <section className="flex flex-col gap-2">
              <h3 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{t("pageHelpManagement")}</h3>
              <FeatureCards features={management} translate={tHelp} />
            </section>
          </>
        ) : null}
        {quick ? (
          <button
            type="button"
            className={buttonPrimary}
            onClick={() => {
              if (quick.route) void navigate(quick.route);
              onClose();
            }}
          >
            {tHelp(quick.label)}
          </button>
        ) : null}
      </div>
    </Modal>
  );
}

function FeatureCards({ features, translate }: { features: PageHelpFeature[]; translate: (key: string) => string }) {
  return (
    <ul className="grid grid-cols-1 gap-2 sm:grid-cols-2">
      {features.map((feature) => {
        const Icon = pageHelpIcon(feature.icon);
        return (
          <li key={feature.title} className={`${card} flex gap-3 p-3`}>
            {Icon ? (
              <span aria-hidden="true" className="flex h-8 w-8 shrink-0 items-center justify-center rounded-md bg-primary/15 text-primary">
                <Icon className="h-4 w-4" />
              </span>
            ) : null}
            <div className="min-w-0">
              <p className="font-medium text-foreground">{translate(feature.title)}</p>
              <p className="text-xs text-muted-foreground">{translate(feature.description)}</p>
            </div>
          </li>
        );
      })}
    </ul>
  );
}
