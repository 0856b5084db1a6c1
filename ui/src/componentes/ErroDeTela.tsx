import { Component, type ComponentChildren } from 'preact';
import { TriangleAlert } from 'lucide-preact';
import { texto_do_erro } from '../comandos';
import { Icone } from './Icone';

/** The stage's error block: a warning triangle and the text. */
export function BlocoDeErro({ texto }: { texto: string }) {
  return (
    <section class="screen active">
      <div class="scroll">
        <div class="wrap">
          <div class="erro-box" role="alert">
            <Icone i={TriangleAlert} s={16} />
            <span>{texto}</span>
          </div>
        </div>
      </div>
    </section>
  );
}

interface PropsErroDeTela {
  children: ComponentChildren;
  /** What stands in place of the failed part; nothing when not given. */
  mostrar?: (texto: string) => ComponentChildren;
  /** A failed part is tried again when this value changes (e.g. a new Painel). */
  reinicio?: unknown;
  /** Told of the failure, e.g. to close a dialog that could not be drawn. */
  onFalha?: (texto: string) => void;
}

/** Keeps a failing screen or dialog from blanking the whole page. */
export class ErroDeTela extends Component<PropsErroDeTela, { erro: unknown; falhou: boolean }> {
  state = { erro: undefined as unknown, falhou: false };

  static getDerivedStateFromError(erro: unknown) {
    return { erro, falhou: true };
  }

  componentDidCatch(erro: unknown) {
    console.error(erro);
    this.props.onFalha?.(texto_do_erro(erro));
  }

  componentDidUpdate(antes: PropsErroDeTela) {
    if (this.state.falhou && antes.reinicio !== this.props.reinicio) this.setState({ erro: undefined, falhou: false });
  }

  render() {
    if (!this.state.falhou) return this.props.children;
    return this.props.mostrar ? this.props.mostrar(texto_do_erro(this.state.erro)) : null;
  }
}
