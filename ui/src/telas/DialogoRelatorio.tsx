// The report dialog: writes the HTML report or the CSV spreadsheet and opens the reports folder.
import type { JSX, Ref } from 'preact';
import { useEffect, useId, useRef, useState } from 'preact/hooks';
import { CircleCheck, FileSpreadsheet, Folder, Loader, Printer } from 'lucide-preact';
import { comandos, texto_do_erro } from '../comandos';
import { Dialogo } from '../componentes/Dialogo';
import { BotaoFechar } from '../componentes/BotaoFechar';
import { Icone } from '../componentes/Icone';
import { giro_tela } from '../formato';
import { traduzir_tela } from '../idioma';
import type { Sobre } from '../tipos';
import { CaixaDeErro } from './CaixaDeErro';
import { nome_do_arquivo } from './importar';

interface Props {
  sobre: Sobre | null;
  onFechar: () => void;
}

/** An empty field is sent as null; any other text as typed, blanks included. */
function ou_nulo(texto: string): string | null {
  return texto === '' ? null : texto;
}

const FOCAVEIS = 'button:not([disabled]), input:not([disabled]), select:not([disabled]), [tabindex="0"]';

/** Keeps Tab and Shift+Tab inside the card while the dialog is open. */
function prender_foco(e: JSX.TargetedKeyboardEvent<HTMLElement>) {
  if (e.key !== 'Tab') return;
  const focaveis = Array.from(e.currentTarget.querySelectorAll<HTMLElement>(FOCAVEIS));
  const primeiro = focaveis[0];
  const ultimo = focaveis[focaveis.length - 1];
  if (!primeiro || !ultimo) return;
  if (e.shiftKey && document.activeElement === primeiro) {
    e.preventDefault();
    ultimo.focus();
  } else if (!e.shiftKey && document.activeElement === ultimo) {
    e.preventDefault();
    primeiro.focus();
  }
}

/** The focus goes into the dialog when it opens and back where it was when it closes. */
function useFocoDoDialogo() {
  const primeiro = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const antes = document.activeElement;
    primeiro.current?.focus();
    return () => {
      if (antes instanceof HTMLElement && antes.isConnected) antes.focus();
    };
  }, []);
  return primeiro;
}

interface PropsCampo {
  rotulo: string;
  exemplo: string;
  valor: string;
  onValor: (texto: string) => void;
  ref_?: Ref<HTMLInputElement>;
}

function Campo({ rotulo, exemplo, valor, onValor, ref_ }: PropsCampo) {
  const id = useId();
  return (
    <div class="campo">
      <label class="lic-l" for={id}>
        {traduzir_tela(rotulo)}
      </label>
      <input
        id={id}
        ref={ref_}
        class="lic-in"
        type="text"
        value={valor}
        placeholder={traduzir_tela(exemplo)}
        onInput={(e) => onValor(e.currentTarget.value)}
      />
    </div>
  );
}

export function DialogoRelatorio({ sobre, onFechar }: Props) {
  const [empresa, setEmpresa] = useState('');
  const [feito_por, setFeitoPor] = useState('');
  const [ocupado, setOcupado] = useState(false);
  const [salvo, setSalvo] = useState<string | null>(null);
  const [erro, setErro] = useState<string | null>(null);
  // A second press that comes before the buttons are drawn disabled must find the dialog busy.
  const ocupado_agora = useRef(false);
  const primeiro_campo = useFocoDoDialogo();

  function gerar(botao: HTMLElement, pedido: () => Promise<string>) {
    if (ocupado_agora.current) return;
    ocupado_agora.current = true;
    setOcupado(true);
    setErro(null);
    pedido()
      .then(setSalvo, (e) => setErro(texto_do_erro(e)))
      .finally(() => {
        ocupado_agora.current = false;
        setOcupado(false);
        // The pressed button lost the focus while disabled: give it back for the keyboard.
        requestAnimationFrame(() => {
          if (document.activeElement === document.body && botao.isConnected) botao.focus();
        });
      });
  }

  function abrir_pasta() {
    comandos.abrir_relatorios().catch((e) => setErro(texto_do_erro(e)));
  }

  return (
    <Dialogo rotulo={traduzir_tela('rail-relatorio')} ocupado={ocupado} onFechar={onFechar}>
      <div class="card pay lic" onKeyDown={prender_foco}>
        <div class="pay-h">
          <span class="conf-ic">
            <Icone i={Printer} />
          </span>
          <div>
            <h3>{traduzir_tela('rail-relatorio')}</h3>
            <p class="small muted">{traduzir_tela('relp-sub')}</p>
          </div>
          <BotaoFechar ocupado={ocupado} onFechar={onFechar} com_dica />
        </div>
        <div class="lic-body">
          <div class="campos">
            <Campo rotulo="relp-empresa" exemplo="relp-empresa-ex" valor={empresa} onValor={setEmpresa} ref_={primeiro_campo} />
            <Campo rotulo="relp-feito-por" exemplo="relp-feito-por-ex" valor={feito_por} onValor={setFeitoPor} />
          </div>
          {salvo !== null && (
            <div class="summary-box" role="status">
              <Icone i={CircleCheck} />
              <span>{traduzir_tela('relp-salvo', { arquivo: nome_do_arquivo(salvo) })}</span>
            </div>
          )}
          {erro !== null && <CaixaDeErro texto={erro} />}
        </div>
        <div class="pay-f">
          <button type="button" class="link" title={sobre?.relatorios} onClick={abrir_pasta}>
            <Icone i={Folder} />
            {traduzir_tela('relp-pasta')}
          </button>
          <div class="end">
            <button
              type="button"
              class="btn btn-outline"
              disabled={ocupado}
              onClick={(e) => gerar(e.currentTarget, comandos.gerar_planilha)}
            >
              <Icone i={FileSpreadsheet} />
              {traduzir_tela('relp-planilha')}
            </button>
            <button
              type="button"
              class="btn btn-primary"
              disabled={ocupado}
              onClick={(e) =>
                gerar(e.currentTarget, () =>
                  comandos.gerar_relatorio(ou_nulo(empresa), ou_nulo(feito_por)),
                )
              }
            >
              {ocupado ? <Icone i={Loader} style={giro_tela} /> : <Icone i={Printer} />}
              {traduzir_tela('relp-relatorio')}
            </button>
          </div>
        </div>
      </div>
    </Dialogo>
  );
}
