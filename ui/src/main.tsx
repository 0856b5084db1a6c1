import { render } from 'preact';
import { Aplicativo } from './Aplicativo';
import { carregar_fontes } from './fontes';
import { idioma_inicial_tela } from './idioma';
import './estilo/estilo.css';

carregar_fontes(idioma_inicial_tela()).then(() => render(<Aplicativo />, document.getElementById('root')!));
